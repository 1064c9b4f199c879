/*
 * Fills, places and animates a speech bubble. Each Setup overload records its target through
 * Begin, fills its parts and ends in UpdateView, which chooses the visible parts and may start an
 * entrance. An entrance hides the content, waits showDelay, and lets Show play an opening clip
 * whose end event starts the loop. Update keeps the bubble over its target, hides it by distance
 * and starts a new entrance when it becomes visible again. Construct must run before these steps,
 * since they use the injected services.
 */
#include "objectives/popups/SpeechBubble.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"

namespace game {

namespace {

// Switches the part's whole game object, not just the component; a null part is skipped.
void Shown(const engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

// Text and NoAnimationText leave the switch and share the text clip returned at the end.
const engine::ClipTransition& OpenClip(const SpeechBubble& b, SpeechBubbleType type) {
    switch (type) {
        case SpeechBubbleType::KillZombies:
            return b.killOpenClip;
        case SpeechBubbleType::Icon:
            return b.iconOpenClip;
        case SpeechBubbleType::TextAndIcon:
        case SpeechBubbleType::TextIconButton:
            return b.textAndIconOpenClip;
        case SpeechBubbleType::Text:
        case SpeechBubbleType::NoAnimationText:
            break;
    }
    return b.textOpenClip;
}

// The grouping differs from OpenClip: NoAnimationText opens with the text clip but loops with the
// text-and-icon one. A change to one switch therefore does not carry over to the other.
const engine::ClipTransition& LoopClip(const SpeechBubble& b, SpeechBubbleType type) {
    switch (type) {
        case SpeechBubbleType::KillZombies:
            return b.killLoopClip;
        case SpeechBubbleType::Icon:
            return b.iconLoopClip;
        case SpeechBubbleType::TextAndIcon:
        case SpeechBubbleType::TextIconButton:
        case SpeechBubbleType::NoAnimationText:
            return b.textAndIconLoopClip;
        case SpeechBubbleType::Text:
            break;
    }
    return b.textLoopClip;
}

}  // namespace

void SpeechBubble::Describe(engine::Schema<SpeechBubble>& s) {
    s.Field("holderCanvasGroup", &SpeechBubble::holderCanvasGroup);
    s.Field("animationPlayer", &SpeechBubble::animationPlayer);
    s.Field("backgroundRect", &SpeechBubble::backgroundRect);
    s.Field("softArrow", &SpeechBubble::softArrow);
    s.Field("hardArrow", &SpeechBubble::hardArrow);
    s.Field("hardArrowRect", &SpeechBubble::hardArrowRect);
    s.Field("canvasGroup", &SpeechBubble::canvasGroup);
    s.Field("textAndIconOpenClip", &SpeechBubble::textAndIconOpenClip);
    s.Field("textAndIconLoopClip", &SpeechBubble::textAndIconLoopClip);
    s.Field("textOpenClip", &SpeechBubble::textOpenClip);
    s.Field("textLoopClip", &SpeechBubble::textLoopClip);
    s.Field("killOpenClip", &SpeechBubble::killOpenClip);
    s.Field("killLoopClip", &SpeechBubble::killLoopClip);
    s.Field("killsObject", &SpeechBubble::killsObject);
    s.Field("killsText", &SpeechBubble::killsText);
    s.Field("iconOpenClip", &SpeechBubble::iconOpenClip);
    s.Field("iconLoopClip", &SpeechBubble::iconLoopClip);
    s.Field("textAndIconRect", &SpeechBubble::textAndIconRect);
    s.Field("bubbleText", &SpeechBubble::bubbleText);
    s.Field("bubbleImage", &SpeechBubble::bubbleImage);
    s.Field("bubbleJustText", &SpeechBubble::bubbleJustText);
    s.Field("button", &SpeechBubble::button);
    s.Field("buttonText", &SpeechBubble::buttonText);
    s.Field("minDistanceToPlayerToDisplay", &SpeechBubble::minDistanceToPlayerToDisplay);
    s.Field("showDelay", &SpeechBubble::showDelay);
}

void SpeechBubble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SpeechBubble::Construct);
}

// Keeps the services as pointers, so they must outlive their use here. The button reference has to
// be set by this time, because a null one gets no click subscription.
void SpeechBubble::Construct(ISceneService& sceneService, IUIManager& uiManager,
                             ICoroutineRunner& coroutineRunner,
                             IPlayerGameplayFacade& playerGameplay) {
    sceneService_ = &sceneService;
    uiManager_ = &uiManager;
    coroutineRunner_ = &coroutineRunner;
    playerGameplay_ = &playerGameplay;
    sceneChange_ = {sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); }};
    if (Button* press = button.Get()) {
        // The handler goes through ButtonClickAction instead of binding an action now, so a later
        // Setup can replace the action without subscribing again.
        buttonClick_ = {press->OnClick, [this] { ButtonClickAction(); }};
    }
}

// Runs at the start of a scene change and again on destruction. After it, button presses no longer
// reach the stored action.
void SpeechBubble::Unsubscribe() {
    sceneChange_.Reset();
    buttonClick_.Reset();
}

void SpeechBubble::OnDestroy() {
    Unsubscribe();
}

// Records what to follow and which look to use before anything is drawn. UpdateView, OpenClip and
// TooFar all work from these fields, so each Setup calls this first.
void SpeechBubble::Begin(engine::Transform& follow, SpeechBubbleType type, bool withButton) {
    currentFollowTransform_ = &follow;
    currentType_ = type;
    buttonEnabled_ = withButton;
}

void SpeechBubble::SetIcon(const Icon& icon) {
    if (engine::Image* image = bubbleImage.Get()) {
        image->SetSprite(icon);
    }
}

// Both labels get the text whatever the type, and UpdateView then shows the one that fits.
void SpeechBubble::SetTexts(const std::string& text) {
    SetLabel(bubbleText, text);
    SetLabel(bubbleJustText, text);
}

void SpeechBubble::Setup(const std::string& text, engine::Transform& follow) {
    Begin(follow, SpeechBubbleType::Text, false);
    SetTexts(text);
    UpdateView(true);
}

void SpeechBubble::Setup(int gotKills, int needKills, engine::Transform& follow) {
    // Must be read before Begin overwrites the type. A counter going from 3 of 10 to 4 of 10 only
    // changes its label, while a bubble that showed something else gets an entrance.
    const bool wasKills = currentType_ == SpeechBubbleType::KillZombies;
    Begin(follow, SpeechBubbleType::KillZombies, false);
    SetLabel(killsText, Extensions::ToFraction(gotKills, needKills));
    UpdateView(!wasKills);
}

void SpeechBubble::Setup(const Icon& icon, engine::Transform& follow) {
    Begin(follow, SpeechBubbleType::Icon, false);
    SetIcon(icon);
    UpdateView(true);
}

void SpeechBubble::Setup(const std::string& text, engine::Transform& follow,
                         bool defaultAnimation) {
    // Despite its name, the flag does not skip the entrance. True selects NoAnimationText, which
    // still opens with the text clip and differs from Text in its loop.
    Begin(follow, defaultAnimation ? SpeechBubbleType::NoAnimationText : SpeechBubbleType::Text,
          false);
    SetTexts(text);
    UpdateView(true);
}

void SpeechBubble::Setup(const Icon& icon, const std::string& text, engine::Transform& follow,
                         float delay) {
    Begin(follow, SpeechBubbleType::TextAndIcon, false);
    SetTexts(text);
    SetIcon(icon);
    // Set before UpdateView because the entrance started there reads it. The value stays in the
    // field, so replays from Update wait just as long.
    showDelay = delay;
    UpdateView(true);
}

void SpeechBubble::Setup(const Icon& icon, const std::string& titleText,
                         const std::string& buttonLabel, std::function<void()> buttonAction,
                         engine::Transform& follow) {
    // The type is TextAndIcon, not TextIconButton; the true flag alone brings in the button and
    // the taller background.
    Begin(follow, SpeechBubbleType::TextAndIcon, true);
    SetTexts(titleText);
    SetIcon(icon);
    SetLabel(buttonText, buttonLabel);
    buttonClickEvent_ = std::move(buttonAction);
    UpdateView(true);
}

// Brings every part in line with the current type and button flag. With animate false the parts
// change in place and any running clip continues.
void SpeechBubble::UpdateView(bool animate) {
    if (animate) {
        PlayOpenAnimation();
    }
    const SpeechBubbleType type = currentType_;
    const bool textAndIcon = type == SpeechBubbleType::TextAndIcon;
    Shown(bubbleText.Get(), textAndIcon);
    Shown(bubbleImage.Get(), textAndIcon);
    Shown(textAndIconRect.Get(), type == SpeechBubbleType::Icon || textAndIcon);
    Shown(bubbleJustText.Get(),
          type == SpeechBubbleType::Text || type == SpeechBubbleType::NoAnimationText);
    SetShown(softArrow, type == SpeechBubbleType::Icon);
    SetShown(hardArrow, type != SpeechBubbleType::Icon);
    SetShown(killsObject, type == SpeechBubbleType::KillZombies);
    Shown(button.Get(), buttonEnabled_);
    // Only the height depends on the button; the width is read back so the template's value
    // survives.
    if (engine::RectTransform* background = backgroundRect.Get()) {
        background->SetSizeDelta(
            {background->SizeDelta().x, buttonEnabled_ ? kButtonHeight : kPlainHeight});
    }
    gameObject()->SetActive(true);
}

// A second entrance before the first one's wait ends schedules a second Show.
void SpeechBubble::PlayOpenAnimation() {
    // Counted when the entrance starts, not when its clip plays, so the number rises even while
    // the wait is still running.
    ++entrances_;
    if (engine::CanvasGroup* content = canvasGroup.Get()) {
        // Hides the new content during the wait; otherwise it would be visible before its opening
        // clip. Show restores the alpha.
        content->SetAlpha(0.0F);
    }
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        // Ends the previous loop or opening so it does not run on through the wait.
        player->StopAll();
    }
    // The runner holds this callback, not the bubble, so the bubble may be destroyed during the
    // wait. The watch is checked before any member is touched.
    coroutineRunner_->Delay(showDelay, [this, alive = Watch()] {
        if (!alive.Expired()) {
            Show();
        }
    });
}

// Makes the content visible first, so a missing player or unusable clip still leaves a readable,
// unanimated bubble.
void SpeechBubble::Show() {
    if (engine::CanvasGroup* content = canvasGroup.Get()) {
        content->SetAlpha(1.0F);
    }
    engine::AnimationPlayer* player = animationPlayer.Get();
    // The type is read now, not when the wait began, so a Setup made during the wait decides the
    // clip.
    const engine::ClipTransition& open = OpenClip(*this, currentType_);
    if (player == nullptr || !engine::TransitionProblem(open).empty()) {
        return;
    }
    if (engine::AnimationState* state = player->Play(open, 0.0F, engine::FadeMode::FromStart)) {
        // The opening's type is captured, so the loop belongs to the clip that just ended even if
        // another Setup has changed currentType_ since.
        state->SetEndEvent([this, alive = Watch(), type = currentType_] {
            engine::AnimationPlayer* live = alive.Expired() ? nullptr : animationPlayer.Get();
            const engine::ClipTransition& loop = LoopClip(*this, type);
            if (live != nullptr && engine::TransitionProblem(loop).empty()) {
                live->Play(loop, loop.fadeDuration);
            }
        });
    }
}

// Position comes first and visibility second, so the bubble keeps tracking its target while it is
// hidden by distance.
void SpeechBubble::Update() {
    engine::Transform* follow = currentFollowTransform_.Get();
    // A target that no longer resolves ends the bubble, so callers need not stop it themselves
    // when the followed object goes away.
    if (follow == nullptr) {
        Stop();
        return;
    }
    const UiSpacePosition projected = uiManager_->ConvertWorldToUISpace(follow->Position());
    // The offset is added after the projection, so it shifts the bubble in UI space and does not
    // vary with the target's depth.
    transform()->SetPosition(projected.uiPosition + offset_);
    engine::CanvasGroup* holder = holderCanvasGroup.Get();
    if (holder == nullptr) {
        return;
    }
    // The alpha before this update tells whether the bubble was hidden. With a limit of 8, moving
    // from 9 units to 7 takes it from 0 to 1 and replays the entrance; staying at 7 does not.
    const float before = holder->Alpha();
    const bool tooFar = TooFar();
    // Raycasts go off together with the alpha, since an invisible bubble would otherwise still
    // catch presses.
    holder->SetBlocksRaycasts(!tooFar);
    holder->SetAlpha(tooFar ? 0.0F : 1.0F);
    if (before <= 0.0F && holder->Alpha() > 0.0F) {
        PlayOpenAnimation();
    }
}

// Compares world positions, not projected ones. Exactly the limit still counts as near, and with
// no player or target the answer is false, so the bubble stays visible.
bool SpeechBubble::TooFar() const {
    IDamageable* player = playerGameplay_ != nullptr ? playerGameplay_->GetPlayer() : nullptr;
    engine::Transform* playerTransform = player != nullptr ? player->GetTransform() : nullptr;
    engine::Transform* follow = currentFollowTransform_.Get();
    if (playerTransform == nullptr || follow == nullptr) {
        return false;
    }
    return engine::Vector3::Distance(playerTransform->Position(), follow->Position()) >
           minDistanceToPlayerToDisplay;
}

void SpeechBubble::SetDistanceToPlayerToDisplay(float distance) {
    if (distance > 0.0F) {
        minDistanceToPlayerToDisplay = distance;
    }
}

// Clears the offset and the target so that neither carries over to the next use. The distance
// limit and the delay are kept.
void SpeechBubble::Stop() {
    offset_ = engine::Vector3::zero;
    gameObject()->SetActive(false);
    currentFollowTransform_ = nullptr;
}

void SpeechBubble::ButtonClickAction() {
    // An empty function is skipped, because calling one would throw.
    if (buttonClickEvent_) {
        buttonClickEvent_();
    }
}

}  // namespace game

/*
 * Fills one reusable panel with one page after another. ResetView hides every part and stops the
 * old timer, then Setup turns on the parts the page has content for and decides how it ends: by
 * the button, or by a timer if there is neither callback nor label. Both ways lead to Close, which
 * hides the panel and calls the function given to Setup. Portraits are kept between pages and
 * reused by NPC kind. ResetView has to run before each Setup, as Setup hides almost nothing
 * itself.
 */
#include "objectives/popups/PopupWidget.h"

#include <algorithm>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/AvatarWidget.h"

namespace game {
namespace {

// Accepts null, so callers can pass parts that the template leaves out.
void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

}  // namespace

// The parent is set first because the local values that follow are relative to it.
void PlaceUnder(engine::Transform& child, engine::Transform& parent) {
    child.SetParent(&parent, false);
    child.SetLocalPosition(engine::Vector3::zero);
    child.SetLocalRotation(engine::Quaternion::identity);
    child.SetLocalScale(engine::Vector3::one);
}

void PopupWidget::Describe(engine::Schema<PopupWidget>& s) {
    s.Field("titleText", &PopupWidget::titleText);
    s.Field("descriptionText", &PopupWidget::descriptionText);
    s.Field("primaryIcon", &PopupWidget::primaryIcon);
    s.Field("avatarHolder", &PopupWidget::avatarHolder);
    s.Field("button", &PopupWidget::button);
    s.Field("rewardsImage", &PopupWidget::rewardsImage);
}

void PopupWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PopupWidget::Construct);
}

void PopupWidget::Construct(ISceneService& sceneService, IAssets& assets,
                            ICoroutineRunner& coroutineRunner, IConfigsService& configsService) {
    sceneService_ = &sceneService;
    assets_ = &assets;
    coroutineRunner_ = &coroutineRunner;
    configsService_ = &configsService;
    // This click handler stays for all pages, while a page's own callback is a second subscription
    // that is replaced page by page.
    if (Button* pressed = button.Get()) {
        buttonClose_ = engine::ScopedSubscription(pressed->OnClick, [this] { Close(); });
    }
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

// After this a click no longer reaches the panel. The timer is not touched here; ResetView and
// OnDestroy stop it.
void PopupWidget::Unsubscribe() {
    sceneChange_.Reset();
    buttonClose_.Reset();
    RemoveCallback();
}

// An id of 0 means that no page callback is subscribed, so calling this twice does no harm.
void PopupWidget::RemoveCallback() {
    if (Button* pressed = button.Get(); pressed != nullptr && callbackSubscription_ != 0) {
        pressed->OnClick.Unsubscribe(callbackSubscription_);
    }
    callbackSubscription_ = 0;
}

void PopupWidget::OnDestroy() {
    Unsubscribe();
    // The timer's function captures this, so it must not fire after the panel is destroyed.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(autoClose_);
    }
}

void PopupWidget::ResetView() {
    // Each page starts as self-closing; AddCallback and SetButtonText take that back.
    enableAutoClose_ = true;
    if (coroutineRunner_ != nullptr) {
        // Otherwise the timer of an earlier page could close the one about to be shown.
        coroutineRunner_->Stop(autoClose_);
    }
    SetShown(titleText.Get(), false);
    SetShown(descriptionText.Get(), false);
    SetShown(primaryIcon.Get(), false);
    if (engine::Transform* holder = avatarHolder.Get()) {
        SetShown(holder, false);
        // Portraits are hidden one by one as well as through the holder, so that showing the
        // holder again reveals only the one the next page picks.
        for (const engine::Ref<AvatarWidget>& avatar : avatars_) {
            SetShown(avatar.Get(), false);
        }
    }
    if (button.Get() != nullptr) {
        RemoveCallback();
        SetShown(button.Get(), false);
    }
    SetShown(rewardsImage.Get(), false);
}

void PopupWidget::Setup(const PopupState& state, std::function<void()> closeCallback) {
    closeCallback_ = std::move(closeCallback);
    if (state.callback) {
        AddCallback(state.callback);
    }
    SetTitle(state.titleText);
    SetDescription(state.descriptionText);
    SetPrimaryIcon(state.primaryIcon);
    if (state.avatarWidget.has_value()) {
        SetNPCIcon(*state.avatarWidget);
    }
    SetButtonText(state.buttonText);
    SetDisplayDuration(state.duration);
    // A page without a feature type skips the configuration lookup, and the rewards picture stays
    // hidden from ResetView.
    if (state.newFeatureType != SpeechBubbleNewFeatureType::Unknown) {
        SetRewardsTypeSprite(state.rewardsIconActiveState, state.newFeatureType);
    }
    // Tested only after the callback and the label have had their chance to clear the flag, and
    // after the duration is set. A page with just a title gets a timer; one with a label waits for
    // a click.
    if (enableAutoClose_ && coroutineRunner_ != nullptr) {
        autoClose_ = coroutineRunner_->Delay(static_cast<float>(duration_), [this] { Close(); });
    }
    gameObject()->SetActive(true);
}

// Hides the panel before the callback, because the callback may set up the next page and show the
// panel again.
void PopupWidget::Close() {
    gameObject()->SetActive(false);
    if (closeCallback_) {
        closeCallback_();
    }
}

void PopupWidget::AddCallback(std::function<void()> callback) {
    callback_ = std::move(callback);
    enableAutoClose_ = false;
    if (Button* pressed = button.Get()) {
        // Drops an earlier page's handler first, so that one click does not run two page
        // callbacks.
        RemoveCallback();
        callbackSubscription_ = pressed->OnClick.Subscribe(callback_);
        SetShown(pressed, true);
    }
}

// Empty text leaves the title as ResetView left it, hidden; the description and the icon follow
// the same rule.
void PopupWidget::SetTitle(const std::string& text) {
    if (engine::Text* title = titleText.Get(); title != nullptr && !text.empty()) {
        title->SetText(text);
        SetShown(title, true);
    }
}

void PopupWidget::SetDescription(const std::string& text) {
    if (engine::Text* description = descriptionText.Get();
        description != nullptr && !text.empty()) {
        description->SetText(text);
        SetShown(description, true);
    }
}

void PopupWidget::SetPrimaryIcon(const SpriteAddress& icon) {
    if (engine::Image* image = primaryIcon.Get(); image != nullptr && !icon.empty()) {
        ShowSprite(image, icon);
        SetShown(image, true);
    }
}

void PopupWidget::SetNPCIcon(const PopupAvatar& avatar) {
    engine::Transform* holder = avatarHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // The holder is shown only once there is a portrait, so a failed one leaves no empty frame.
    if (AvatarWidget* portrait = TakeAvatar(avatar)) {
        SetShown(portrait, true);
        SetShown(holder, true);
    }
}

// A label alone is enough to show the button and keep the page open, even without a callback.
void PopupWidget::SetButtonText(const std::string& text) {
    if (Button* pressed = button.Get(); pressed != nullptr && !text.empty()) {
        pressed->SetText(text);
        SetShown(pressed, true);
        enableAutoClose_ = false;
    }
}

void PopupWidget::SetDisplayDuration(int seconds) {
    // Raises short durations to the minimum: 0 becomes 3, while 10 stays 10.
    duration_ = std::max(kMinimumDuration, seconds);
}

void PopupWidget::SetRewardsTypeSprite(bool active, SpeechBubbleNewFeatureType type) {
    engine::Image* image = rewardsImage.Get();
    if (image == nullptr) {
        return;
    }
    // The configuration service logs a type it does not know.
    ConfigPtr<NewFeatureConfig> config = configsService_->GetNewFeatureConfig(type);
    if (config == nullptr) {
        return;
    }
    // The sprite is set even when active is false; the flag only decides whether the picture is
    // seen.
    ShowSprite(image, config->rewardsSprite);
    SetShown(image, active);
}

// Looks for a portrait of the same kind before making one, so a second page with the same NPC
// reuses the first page's copy and needs no prefab. Requires avatarHolder to be set, which
// SetNPCIcon checks.
AvatarWidget* PopupWidget::TakeAvatar(const PopupAvatar& avatar) {
    for (const engine::Ref<AvatarWidget>& made : avatars_) {
        if (made.Get() != nullptr && made->GetNpcTypeId() == avatar.npcTypeId) {
            return made.Get();
        }
    }
    if (avatar.prefab == nullptr) {
        return nullptr;
    }
    engine::Transform& holder = *avatarHolder.Get();
    auto* portrait =
        assets_->Instantiate<AvatarWidget>(*avatar.prefab, engine::Vector3::zero, &holder);
    if (portrait == nullptr) {
        engine::log::Error("[PopupWidget] " + gameObject()->Name() +
                           ": the portrait could not be made; the page shows none");
        return nullptr;
    }
    PlaceUnder(*portrait->transform(), holder);
    // Records the kind on the copy, so that later pages can find it by that kind.
    portrait->npcTypeId = avatar.npcTypeId;
    avatars_.emplace_back(portrait);
    return portrait;
}

}  // namespace game

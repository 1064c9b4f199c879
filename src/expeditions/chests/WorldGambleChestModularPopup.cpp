/*
 * Takes the popup over a gamble chest through its phases by switching holder objects and playing
 * clips. Each phase method hides all three holders first and then shows its own, so at most one is
 * visible. The phases that wait are coroutines, and they keep a Ref to the popup so that they
 * touch nothing if it is destroyed meanwhile. No method checks which phase came before; that order
 * is up to the caller. The picked icon and the time left are filled in separately, in any phase.
 */
#include "expeditions/chests/WorldGambleChestModularPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr float kSpritePixelsPerUnit = 100.0F;

// For a Ref to a GameObject this overload wins over the template below, which switches the object
// that a component sits on. Both skip an empty Ref, so a popup may lack a part.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* target = component.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

}  // namespace

void WorldGambleChestModularPopup::Describe(engine::Schema<WorldGambleChestModularPopup>& s) {
    using Popup = WorldGambleChestModularPopup;
    s.Base<ModularPopupBase>();
    s.Field("mainAnimancer", &Popup::mainAnimancer);
    s.Field("unlockStateHolder", &Popup::unlockStateHolder);
    s.Field("unlockButton", &Popup::unlockButton);
    s.Field("unlockOpenClip", &Popup::unlockOpenClip);
    s.Field("rollingStateHolder", &Popup::rollingStateHolder);
    s.Field("rollingGroup", &Popup::rollingGroup);
    s.Field("rollingPickedChestImage", &Popup::rollingPickedChestImage);
    s.Field("rollingOpenClip", &Popup::rollingOpenClip);
    s.Field("rollingClip", &Popup::rollingClip);
    s.Field("rollingPickedClip", &Popup::rollingPickedClip);
    s.Field("inProgressStateHolder", &Popup::inProgressStateHolder);
    s.Field("inProgressPickedChestImage", &Popup::inProgressPickedChestImage);
    s.Field("inProgressBar", &Popup::inProgressBar);
    s.Field("inProgressBarText", &Popup::inProgressBarText);
    s.Field("inProgressDotsText", &Popup::inProgressDotsText);
    s.Field("inProgressFirstOpenClip", &Popup::inProgressFirstOpenClip);
    s.Field("inProgressRegularOpenClip", &Popup::inProgressRegularOpenClip);
    s.Field("skipProgressButton", &Popup::skipProgressButton);
}

// This override hides the base version, so the base has to be called explicitly to get its own
// dependencies.
void WorldGambleChestModularPopup::InjectFrom(engine::IInstantiator& from) {
    ModularPopupBase::InjectFrom(from);
    from.InjectMethod(*this, &WorldGambleChestModularPopup::Construct);
}

// Without a player or a clip it returns at once, and the phase goes on without animation. The clip
// is a reference to a member of the popup, so it is read only before the wait, while the popup
// surely exists.
engine::Task<void> WorldGambleChestModularPopup::PlayAndWait(const engine::ClipTransition& clip,
                                                             engine::CancellationToken token) {
    engine::AnimationPlayer* player = mainAnimancer.Get();
    if (player == nullptr || clip.clip.Get() == nullptr) {
        co_return;
    }
    player->Play(clip);
    const float length = clip.MaximumDuration();
    // An infinite or NaN length gives no usable wait, and 0 needs none. In those cases the clip is
    // started and the method returns while it plays.
    if (std::isfinite(length) && length > 0.0F) {
        co_await engine::Delay(length, token);
    }
}

// The test for the clip matters when phases overlap: a late stop from an earlier phase then does
// not cut off a different clip that has started on that layer since.
void WorldGambleChestModularPopup::StopClip(const engine::ClipTransition& clip, int layer) {
    engine::AnimationPlayer* player = mainAnimancer.Get();
    if (player == nullptr || clip.clip.Get() == nullptr) {
        return;
    }
    // The popup plays one presentation at a time, so stopping it stops every layer.
    if (player->IsPlayingClip(clip.clip.Get(), layer)) {
        player->StopAll();
    }
}

// Touches only the three holders. The rolling group, the picked icons and the skip button keep
// their own flags, which is why the phase methods set those one by one.
void WorldGambleChestModularPopup::DisableAllStates() {
    SetShown(unlockStateHolder, false);
    SetShown(rollingStateHolder, false);
    SetShown(inProgressStateHolder, false);
}

engine::Task<void> WorldGambleChestModularPopup::DisplayUnlockState(
    engine::CancellationToken token) {
    const engine::Ref<WorldGambleChestModularPopup> self(this);
    DisableAllStates();
    SetShown(unlockStateHolder, true);
    co_await PlayAndWait(unlockOpenClip, token);
    // The Ref is empty once the popup is gone, and StopClip would then read members of a destroyed
    // object. The other phases test it after their waits for the same reason.
    if (self) {
        StopClip(unlockOpenClip);
    }
}

engine::Task<void> WorldGambleChestModularPopup::DisplayRollingState(
    float duration, engine::CancellationToken token) {
    const engine::Ref<WorldGambleChestModularPopup> self(this);
    DisableAllStates();
    SetShown(rollingStateHolder, true);
    SetShown(rollingGroup, true);
    SetShown(rollingPickedChestImage, false);
    if (engine::AnimationPlayer* player = mainAnimancer.Get()) {
        // The two clips run side by side, the opening on layer 0 and the spin on layer 1, both at
        // full weight. On a single layer the second would take the place of the first.
        if (rollingOpenClip.clip.Get() != nullptr) {
            player->Play(rollingOpenClip, 0);
        }
        if (rollingClip.clip.Get() != nullptr) {
            player->Play(rollingClip, 1);
        }
        player->SetLayerWeight(0, 1.0F);
        player->SetLayerWeight(1, 1.0F);
    }
    // The caller sets the length, not the clips: a duration of 2 keeps the group up for 2 however
    // long the clips are. Zero, a negative or a non-finite duration ends the phase straight away.
    if (std::isfinite(duration) && duration > 0.0F) {
        co_await engine::Delay(duration, token);
    }
    if (self) {
        // If the spin clip is still playing, this call already stops both layers. The next one
        // matters when the spin has ended or has no clip while layer 0 still runs.
        StopClip(rollingClip, 1);
        StopClip(rollingOpenClip, 0);
        SetShown(rollingGroup, false);
    }
}

// Expects DisplayRollingState to have run to its end, since that hides the rolling group; this
// method leaves the group as it finds it.
engine::Task<void> WorldGambleChestModularPopup::DisplayRollingPickedState(
    float delayAfterPick, engine::CancellationToken token) {
    const engine::Ref<WorldGambleChestModularPopup> self(this);
    DisableAllStates();
    SetShown(rollingStateHolder, true);
    SetShown(rollingPickedChestImage, true);
    co_await PlayAndWait(rollingPickedClip, token);
    if (!self) {
        co_return;
    }
    StopClip(rollingPickedClip);
    if (std::isfinite(delayAfterPick) && delayAfterPick > 0.0F) {
        co_await engine::Delay(delayAfterPick, token);
    }
    if (self) {
        SetShown(rollingPickedChestImage, false);
    }
}

// The skip button is hidden for the length of the intro and stays hidden afterwards.
// PlayOpenInProgressState has to follow to bring it up.
engine::Task<void> WorldGambleChestModularPopup::TransitToInProgressState(
    engine::CancellationToken token) {
    const engine::Ref<WorldGambleChestModularPopup> self(this);
    DisableAllStates();
    SetShown(skipProgressButton, false);
    SetShown(inProgressStateHolder, true);
    SetShown(inProgressPickedChestImage, true);
    co_await PlayAndWait(inProgressFirstOpenClip, token);
    if (self) {
        SetShown(inProgressPickedChestImage, false);
        StopClip(inProgressFirstOpenClip);
    }
}

// Needs no clip and no wait, so it can follow the intro or enter the countdown directly.
void WorldGambleChestModularPopup::PlayOpenInProgressState() {
    DisableAllStates();
    SetShown(inProgressPickedChestImage, false);
    SetShown(inProgressStateHolder, true);
    SetShown(skipProgressButton, true);
}

engine::Task<void> WorldGambleChestModularPopup::PlayAnimatedDots(engine::CancellationToken token) {
    const engine::Ref<WorldGambleChestModularPopup> self(this);
    static constexpr std::pair<const char*, float> kSteps[] = {
        {"", kFirstDotsPause}, {".", kDotsPause}, {"..", kDotsPause}, {"...", kDotsPause}};
    // Reached only between rounds; inside a round the token goes to each Delay. One round lasts
    // 0.25 + 3 * 0.5 = 1.75.
    while (!token.IsCancellationRequested()) {
        for (const auto& [dots, pause] : kSteps) {
            // The Ref is tested before the member is read, and anew at each step, as the popup may
            // go during any of the pauses.
            engine::Text* text = self ? inProgressDotsText.Get() : nullptr;
            if (!self) {
                co_return;
            }
            if (text != nullptr) {
                text->SetText(dots);
            }
            // Waits even when there is no text to set, so the loop always gives up control between
            // steps.
            co_await engine::Delay(pause, token);
        }
    }
}

void WorldGambleChestModularPopup::SetPickedChestImage(const SpriteAddress& sprite) {
    // Both images share one sprite, so the icon in the reveal and the one in the countdown intro
    // match.
    const std::shared_ptr<const engine::Sprite> icon =
        sprite.empty() ? nullptr
                       : std::make_shared<const engine::Sprite>(
                             engine::Sprite{sprite, {}, kSpritePixelsPerUnit});
    for (const auto& image : {rollingPickedChestImage, inProgressPickedChestImage}) {
        if (engine::Image* target = image.Get()) {
            target->SetSprite(icon);
        }
    }
}

void WorldGambleChestModularPopup::SetInProgressTimeLeft(float secondsLeft, float totalSeconds) {
    // The text needs the localization from Construct; the bar below is updated without it.
    if (engine::Text* text = inProgressBarText.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(Helper::Time().SecondsToFormattedTime(secondsLeft, *localization_));
    }
    const bool hasTotal = std::isfinite(totalSeconds) && totalSeconds > 0.0F;
    // The bar fills as time runs out: 30 left of 120 gives 1 - 0.25 = 0.75.
    const float value = hasTotal ? 1.0F - secondsLeft / totalSeconds : 1.0F;
    if (ProgressBar* bar = inProgressBar.Get()) {
        // More time left than the total would go below the bar's range: 150 of 120 gives -0.25 and
        // shows 0. Negative time left gives more than 1 and shows 1. NaN would pass through clamp
        // unchanged, so non-finite values are caught first and show a full bar.
        bar->SetValue(std::isfinite(value) ? std::clamp(value, 0.0F, 1.0F) : 1.0F);
    }
}

}  // namespace game

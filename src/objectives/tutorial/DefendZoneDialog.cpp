/*
 * Drives the panel of a defend zone: Setup binds a zone, fills in its icon and text, resets the
 * look and opens the dialog, after which SetProgress and SetActiveState move the fill and swap the
 * inside and outside look. Colours and alphas change by tween, so code that sets them directly has
 * to kill running tweens first or be overwritten. isActive_ links the two animation paths:
 * SetActiveState stores it, and the end of the opening clip reads it to choose what follows. A
 * missing fill, background or player costs only its own effect.
 */
#include "objectives/tutorial/DefendZoneDialog.h"

#include <cmath>
#include <memory>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

const engine::Color kOpaqueWhite(1.0F, 1.0F, 1.0F, 1.0F);

// Null is accepted here and in Fade, so callers can pass unset references straight from Get().
void Kill(const engine::Graphic* graphic) {
    if (graphic != nullptr) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(graphic));
    }
}

void Fade(engine::Image* image, float alpha, float duration) {
    if (image != nullptr) {
        engine::DoFade(*image, alpha, duration);
    }
}

}  // namespace

void DefendZoneDialog::Describe(engine::Schema<DefendZoneDialog>& s) {
    s.Field("indicator", &DefendZoneDialog::indicator);
    s.Field("activeBackground", &DefendZoneDialog::activeBackground);
    s.Field("inactiveBackground", &DefendZoneDialog::inactiveBackground);
    s.Field("iconImage", &DefendZoneDialog::iconImage);
    s.Field("label", &DefendZoneDialog::label);
    s.Field("activeColor", &DefendZoneDialog::activeColor);
    s.Field("inactiveColor", &DefendZoneDialog::inactiveColor);
    s.Field("colorChangeDuration", &DefendZoneDialog::colorChangeDuration);
    s.Field("backgroundFadeDuration", &DefendZoneDialog::backgroundFadeDuration);
    s.Field("animationPlayer", &DefendZoneDialog::animationPlayer);
    s.Field("openAnimation", &DefendZoneDialog::openAnimation);
    s.Field("activeAnimation", &DefendZoneDialog::activeAnimation);
    s.Field("inactiveAnimation", &DefendZoneDialog::inactiveAnimation);
    s.Field("progressSound", &DefendZoneDialog::progressSound);
    s.Field("progressIncrementPercent", &DefendZoneDialog::progressIncrementPercent);
}

// Until Construct has run, localizationService_ is null and Setup leaves the label's text as it
// is.
void DefendZoneDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DefendZoneDialog::Construct);
}

void DefendZoneDialog::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void DefendZoneDialog::Setup(IDefendZone* defendZone, const SpriteAddress& icon,
                             const std::string& localizationKey) {
    // The reference is cleared before the old zone is told to deactivate, so a call back into this
    // panel from Deactivate finds no current zone instead of the outgoing one. The old and new
    // zones are not compared: setting up the same zone again deactivates it first.
    if (IDefendZone* previous = currentDefendZone_.Get(); previous != nullptr) {
        currentDefendZone_ = nullptr;
        previous->Deactivate();
    }
    currentDefendZone_ = defendZone;
    ShowSprite(iconImage.Get(), icon);
    if (engine::Text* text = label.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(localizationService_->GetLocalizedString(localizationKey));
    }
    // Reset has to come before Open: PlaySmoothFade leaves the parts at alpha 0, and a reused
    // panel would otherwise open invisible.
    Reset();
    Open();
}

// Plays the opening clip from its start with a fade of 0 and lets its end event pick the next
// clip. Without a player or a usable clip there is no such follow-up, but Dialog::Open still runs.
void DefendZoneDialog::Open() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && engine::TransitionProblem(openAnimation).empty()) {
        engine::AnimationState* opening =
            player->Play(openAnimation, 0.0F, engine::FadeMode::FromStart);
        if (opening != nullptr) {
            // The state is read when the clip ends, not when it starts, so a player who steps into
            // the zone during the opening gets the active clip. The watch guards the captured this
            // in case the dialog is gone by then.
            opening->SetEndEvent([this, alive = Watch()] {
                if (!alive.Expired()) {
                    Play(isActive_ ? activeAnimation : inactiveAnimation, true);
                }
            });
        }
    }
    Dialog::Open();
}

void DefendZoneDialog::SetProgress(float progress) {
    if (engine::Image* fill = indicator.Get()) {
        fill->SetFillAmount(progress);
    }
    // steps is how many sound marks the full capture holds: an increment of 5 gives 100 / 5 = 20.
    // Going from 0.09 to 0.11 takes the floor from 1 (1.8) to 2 (2.2) and plays the sound; 0.11 to
    // 0.14 stays at 2 (2.8) and is silent. A jump over several marks plays it once, and falling
    // progress not at all.
    const float steps = 100.0F / progressIncrementPercent;
    const bool crossed = std::floor(progress * steps) > std::floor(previousProgress_ * steps);
    if (crossed && !progressSound.empty()) {
        if (ISounds* sounds = GetSounds()) {
            sounds->Play2D(progressSound);
        }
    }
    // Falling progress is stored too, so marks that are passed again after a drop sound again.
    previousProgress_ = progress;
}

void DefendZoneDialog::SetActiveState(bool value) {
    // A repeated value must not restart the clip or the tweens that are already heading for this
    // state.
    if (value == isActive_) {
        return;
    }
    isActive_ = value;
    // Tweens left from the last switch would compete with the new ones. The icon and label are
    // spared because this switch does not change them.
    KillTweens(false);
    Play(value ? activeAnimation : inactiveAnimation, false);
    if (engine::Image* fill = indicator.Get()) {
        engine::DoColor(*fill, static_cast<engine::Color>(value ? activeColor : inactiveColor),
                        colorChangeDuration);
    }
    // The backgrounds cross-fade over one duration: entering takes the active one to 1 and the
    // inactive one to 0, leaving does the reverse.
    Fade(activeBackground.Get(), value ? 1.0F : 0.0F, backgroundFadeDuration);
    Fade(inactiveBackground.Get(), value ? 0.0F : 1.0F, backgroundFadeDuration);
}

void DefendZoneDialog::Reset() {
    // The icon and label are included because a PlaySmoothFade may still be fading them.
    KillTweens(true);
    if (engine::Image* fill = indicator.Get()) {
        fill->SetFillAmount(0.0F);
        fill->SetColor(static_cast<engine::Color>(inactiveColor));
    }
    // White at alpha 1 brings back parts that a smooth fade or a background cross-fade left
    // transparent.
    for (engine::Graphic* part : {static_cast<engine::Graphic*>(activeBackground.Get()),
                                  static_cast<engine::Graphic*>(inactiveBackground.Get()),
                                  static_cast<engine::Graphic*>(iconImage.Get()),
                                  static_cast<engine::Graphic*>(label.Get())}) {
        if (part != nullptr) {
            part->SetColor(kOpaqueWhite);
        }
    }
    // Otherwise the next zone's first progress would be compared with the last value of the zone
    // before it.
    previousProgress_ = 0.0F;
}

// Starts one fade for each part that is set and completes the task when the last one finishes. The
// counter is shared because the callbacks outlive this call: with five parts it rises to 5, and
// each callback takes one off until 0 sets the result.
engine::Task<void> DefendZoneDialog::PlaySmoothFade() {
    engine::TaskCompletionSource<void> done;
    auto remaining = std::make_shared<int>(0);
    for (engine::Graphic* part : {static_cast<engine::Graphic*>(indicator.Get()),
                                  static_cast<engine::Graphic*>(iconImage.Get()),
                                  static_cast<engine::Graphic*>(activeBackground.Get()),
                                  static_cast<engine::Graphic*>(inactiveBackground.Get()),
                                  static_cast<engine::Graphic*>(label.Get())}) {
        if (part == nullptr) {
            continue;
        }
        ++*remaining;
        engine::DoFade(*part, 0.0F, kSmoothFadeDuration)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([done, remaining]() mutable {
                if (--*remaining == 0) {
                    done.TrySetResult();
                }
            });
    }
    // With no part set no callback would ever run, and whoever awaits the task would wait forever.
    if (*remaining == 0) {
        done.TrySetResult();
    }
    return done.GetTask();
}

void DefendZoneDialog::OnDisable() {
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        player->StopAll();
    }
    Dialog::OnDisable();
}

// A clip with a reported problem is skipped, leaving the player as it is. The follow-up to the
// opening clip asks for a restart from the beginning; a change of state does not.
void DefendZoneDialog::Play(const engine::ClipTransition& clip, bool restart) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && engine::TransitionProblem(clip).empty()) {
        player->Play(clip, clip.fadeDuration,
                     restart ? engine::FadeMode::FromStart : engine::FadeMode::FixedSpeed);
    }
}

// A change of state passes false, as it moves only the fill and the backgrounds; Reset passes
// true, as it rewrites all five parts.
void DefendZoneDialog::KillTweens(bool labelAndIconToo) {
    Kill(indicator.Get());
    Kill(activeBackground.Get());
    Kill(inactiveBackground.Get());
    if (labelAndIconToo) {
        Kill(iconImage.Get());
        Kill(label.Get());
    }
}

}  // namespace game

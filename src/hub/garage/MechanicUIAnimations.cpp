/*
 * Switches the garage screen's mechanic between an idle clip and a claim clip. Enabling starts the
 * idle and subscribes to claims; a claim plays its clip and sound, then schedules the return to
 * idle. Disabling undoes both the subscription and the pending return.
 */
#include "hub/garage/MechanicUIAnimations.h"

#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"

namespace game {

void MechanicUIAnimations::Describe(engine::Schema<MechanicUIAnimations>& s) {
    s.Field("animationPlayer", &MechanicUIAnimations::animationPlayer);
    s.Field("idleAnimationClip", &MechanicUIAnimations::idleAnimationClip);
    s.Field("claimAnimationClip", &MechanicUIAnimations::claimAnimationClip);
}

void MechanicUIAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MechanicUIAnimations::Construct);
}

void MechanicUIAnimations::Construct(IGarageObjectivesService& garageObjectives, ISounds& sounds) {
    garageObjectives_ = &garageObjectives;
    sounds_ = &sounds;
}

void MechanicUIAnimations::OnEnable() {
    // Enabled before injection, the component neither idles nor subscribes until it is enabled
    // again.
    if (garageObjectives_ == nullptr) {
        return;
    }
    PlayIdle();
    claimed_ = engine::ScopedSubscription(garageObjectives_->OnObjectiveClaimed(),
                                          [this] { OnObjectiveClaimed(); });
}

void MechanicUIAnimations::OnDisable() {
    claimed_ = {};
    // A return still pending would otherwise start the idle clip on a disabled component.
    backToIdle_.Kill();
}

void MechanicUIAnimations::PlayIdle() {
    if (animationPlayer && idleAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(idleAnimationClip, 0.0f);
    }
}

void MechanicUIAnimations::OnObjectiveClaimed() {
    if (animationPlayer && claimAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(claimAnimationClip);
    }
    if (sounds_ != nullptr && !sounds_->Events().garageUpgrade.empty()) {
        sounds_->Play2D(sounds_->Events().garageUpgrade);
    }
    // A new claim restarts the wait. With a 2 second clip and claims at 0 and 1.5 seconds, idling
    // resumes at 3.5; the first timer, left running, would cut the second cheer at 2.
    backToIdle_.Kill();
    backToIdle_ = engine::TweenManager::Current()
                      .DelayedCall(
                          claimAnimationClip.MaximumDuration(), [this] { PlayIdle(); }, true)
                      .SetLink(Watch());
}

}  // namespace game

/*
 * Turns speed into a mixer parameter that is kept between calls, so a paused call sends the old
 * value again.
 */
#include "combat/actors/LocomotionBlend.h"

#include "engine/animation/MixerState.h"
#include "engine/math/Mathf.h"

namespace game {

void LocomotionBlend::Apply(engine::AnimationPlayer* player,
                            const engine::LinearMixerTransition* transition, float speed,
                            float maxSpeed, bool paused) {
    if (player == nullptr || transition == nullptr) {
        return;
    }
    engine::MixerState* mixer = player->GetState(*transition);
    if (mixer == nullptr) {
        return;
    }
    if (!paused) {
        // Speed 3 of 6 gives 0.5 and 9 of 6 gives 1; a maximum of zero or less gives 0 without
        // dividing.
        parameter_ = maxSpeed > 0.0F ? engine::Mathf::Clamp01(speed / maxSpeed) : 0.0F;
    }
    mixer->SetParameter(parameter_);
}

}  // namespace game

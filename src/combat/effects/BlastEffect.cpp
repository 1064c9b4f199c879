/*
 * Plays a blast's particle effect and works out how long it has to stay. Play restarts only the
 * particle system on the effect's own object, while StaySeconds searches the hierarchy below it as
 * well.
 */
#include "combat/effects/BlastEffect.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void BlastEffect::Describe(engine::Schema<BlastEffect>& s) {
    s.Field("effect", &BlastEffect::effect);
}

void BlastEffect::PlayAt(float size, float ratio) const {
    engine::Transform* target = effect.Get();
    if (target == nullptr) {
        return;
    }
    // Guards the division. A size of 6 with a ratio of 2 gives a scale of 3 on each axis, set
    // before the restart.
    if (ratio != 0.0F) {
        const float scale = size / ratio;
        target->SetLocalScale({scale, scale, scale});
    }
    Play();
}

void BlastEffect::Play() const {
    engine::Transform* target = effect.Get();
    auto* system =
        target != nullptr ? target->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    if (system != nullptr) {
        system->Restart();
    }
}

double BlastEffect::StaySeconds() const {
    const engine::Transform* target = effect.Get();
    if (target == nullptr) {
        return 0.0;
    }
    float longest = 0.0F;
    for (const engine::ParticleSystem* system :
         target->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        longest = std::max(longest, system->Main().duration);
    }
    // A longest duration of 2 seconds gives 3; with no system found, longest is still 0.
    return kStayFactor * static_cast<double>(longest);
}

}  // namespace game

/*
 * Applies one burst request to the particle system on the same object; Awake has to find that
 * system first, or Setup throws.
 */
#include "audiofx/vfx/ParticleBurst.h"

#include <stdexcept>

#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

// One non-zero bound is enough: 0 to 2 counts as set, a constant 0 does not.
bool IsSet(const engine::MinMaxValue& value) {
    return value.min != 0.0f || value.max != 0.0f;
}

}  // namespace

void ParticleBurst::Awake() {
    system_ = GetComponent<engine::ParticleSystem>();
}

void ParticleBurst::Setup(const ParticleBurstInfo& info) {
    engine::ParticleSystem* system = ParticleSystem();
    if (system == nullptr) {
        throw std::runtime_error("the burst's object has no particle system");
    }
    system->SetShape({info.shapeScale});
    system->SetSprite(0, info.sprite);
    // Edited as a copy, so settings not named here survive SetMain.
    engine::ParticleMainSettings main = system->Main();
    if (IsSet(info.startSize)) {
        main.startSize = info.startSize;
    }
    main.maxParticles = info.amount;
    if (IsSet(info.startSpeed)) {
        main.startSpeed = info.startSpeed;
    }
    system->SetMain(main);
    system->SetBurst(0, {0.0f, info.amount});
}

}  // namespace game

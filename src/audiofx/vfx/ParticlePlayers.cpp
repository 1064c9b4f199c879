/*
 * Writes start colours or random seeds into listed particle systems, then plays the component's
 * own system with its children. The settings go in first and the play comes last, so the new run
 * starts with them. Listed systems are not started one by one: one that is neither the own system
 * nor a child of it gets its setting but no play from here.
 */
#include "audiofx/vfx/ParticlePlayers.h"

#include "engine/random/Random.h"

namespace game {
namespace {

void SetStartColor(engine::ParticleSystem* system, const engine::Color& color) {
    if (system == nullptr) {
        return;
    }
    // The change is made on a local copy, so the colour reaches the system only through SetMain;
    // the other settings go back as they were read.
    engine::ParticleMainSettings main = system->Main();
    main.startColor = color;
    system->SetMain(main);
}

}  // namespace

engine::ParticleSystem* OwnParticlePlayer::Own() {
    // Looked up on first use and kept. While the reference reads null the lookup is repeated on
    // each call, and callers must expect null when the object has no particle system.
    if (own_.Get() == nullptr) {
        own_ = GetComponent<engine::ParticleSystem>();
    }
    return own_.Get();
}

void OwnParticlePlayer::PlayOwn() {
    if (engine::ParticleSystem* system = Own()) {
        system->Play(true);
    }
}

void OwnParticlePlayer::Stop(engine::ParticleStopBehavior stopBehavior) {
    if (engine::ParticleSystem* system = Own()) {
        system->Stop(true, stopBehavior);
    }
}

void ColorHolders::Describe(engine::Schema<ColorHolders>& s) {
    s.Field("particleSystem", &ColorHolders::particleSystem);
    s.Field("color", &ColorHolders::color);
}

void ColorParticle::Describe(engine::Schema<ColorParticle>& s) {
    s.Field("colorHolders", &ColorParticle::colorHolders);
    s.Implements<ITintedParticle>();
}

void ColorParticle::Play() {
    for (const ColorHolders& holder : colorHolders) {
        SetStartColor(holder.particleSystem.Get(), holder.color);
    }
    PlayOwn();
}

void ColorParticle::Play(const engine::Color& color) {
    // The holders' own colours are passed over but not overwritten, so a later Play() without a
    // colour tints from them again.
    for (const ColorHolders& holder : colorHolders) {
        SetStartColor(holder.particleSystem.Get(), color);
    }
    PlayOwn();
}

void ParticleHolders::Describe(engine::Schema<ParticleHolders>& s) {
    s.Field("particleSystems", &ParticleHolders::particleSystems);
}

void SameRandomSeedParticle::Describe(engine::Schema<SameRandomSeedParticle>& s) {
    s.Field("particleholders", &SameRandomSeedParticle::particleholders);
    s.Implements<ISameSeedParticle>();
}

void SameRandomSeedParticle::Play() {
    for (const ParticleHolders& holder : particleholders) {
        // Drawn once per holder, outside the inner loop: a draw per system would give the members
        // different seeds. Each play draws anew, and two holders may get the same number by
        // chance.
        const auto seed = static_cast<std::uint32_t>(engine::Random::Range(0, MAX_SEED_SIZE));
        for (const engine::Ref<engine::ParticleSystem>& member : holder.particleSystems) {
            if (engine::ParticleSystem* system = member.Get()) {
                engine::ParticleMainSettings main = system->Main();
                main.seed = seed;
                system->SetMain(main);
            }
        }
    }
    PlayOwn();
}

}  // namespace game

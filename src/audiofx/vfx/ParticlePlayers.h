#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ISameSeedParticle.h"
#include "foundation/contracts/audiofx/ITintedParticle.h"

namespace game {

// Base of the small players that set something on their systems and play their own system
// with its children.
class OwnParticlePlayer : public engine::Component {
public:
    void Stop(engine::ParticleStopBehavior stopBehavior);

protected:
    void PlayOwn();
    engine::ParticleSystem* Own();

private:
    engine::Ref<engine::ParticleSystem> own_;
};

struct ColorHolders {
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Color color = engine::Color::white;

    static void Describe(engine::Schema<ColorHolders>& s);
};

// Tints its systems (each its own colour, or all one) and plays.
class ColorParticle : public OwnParticlePlayer, public ITintedParticle {
public:
    std::vector<ColorHolders> colorHolders;

    static void Describe(engine::Schema<ColorParticle>& s);

    void Play();
    void Play(const engine::Color& color) override;
};

struct ParticleHolders {
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    static void Describe(engine::Schema<ParticleHolders>& s);
};

// Gives the systems of each holder one shared random seed, so they play alike, then plays.
class SameRandomSeedParticle : public OwnParticlePlayer, public ISameSeedParticle {
public:
    static constexpr int MAX_SEED_SIZE = 1000;

    std::vector<ParticleHolders> particleholders;

    static void Describe(engine::Schema<SameRandomSeedParticle>& s);

    void Play() override;
    void Stop(engine::ParticleStopBehavior stopBehavior) override {
        OwnParticlePlayer::Stop(stopBehavior);
    }
};

}  // namespace game

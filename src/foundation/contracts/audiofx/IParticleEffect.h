#pragma once

namespace game {

// A placed particle effect as features below the effects layer play it.
class IParticleEffect {
public:
    virtual ~IParticleEffect() = default;
    // Plays once; the effect switches itself off when its time is up.
    virtual void PlayUntilDisabled() = 0;
    // Lets live particles finish.
    virtual void Stop() = 0;
};

}  // namespace game

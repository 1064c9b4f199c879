#pragma once

#include "engine/render/ParticleSettings.h"

namespace game {

// A placed particle effect whose groups of systems each replay one freshly drawn random seed,
// so the systems of a group stay in step (a merge result's burst and its sparks).
class ISameSeedParticle {
public:
    virtual ~ISameSeedParticle() = default;
    virtual void Play() = 0;
    virtual void Stop(engine::ParticleStopBehavior stopBehavior) = 0;
};

}  // namespace game

#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the particles of the particle system on the same object; its bounds hold them all.
class ParticleSystemRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
};

}  // namespace engine

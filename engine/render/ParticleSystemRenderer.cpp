/*
 * Works out the world box of a particle system directly from its particles, in place of the base
 * renderer's local box.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/ParticleSystem.h"

namespace engine {

Bounds ParticleSystemRenderer::WorldBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->ParticleCount() == 0) {
        return Bounds(transform()->Position(), Vector3::zero);
    }
    const auto& particles = system->GetParticles();
    // Starting at a real particle keeps the world origin out of the box when all particles are far
    // from it.
    Bounds bounds(particles.front().position, Vector3::zero);
    for (const Particle& particle : particles) {
        const float size = system->CurrentSize(particle);
        Bounds box(particle.position, Vector3::one * size);
        bounds.Encapsulate(box);
    }
    return bounds;
}

}  // namespace engine

/*
 * Plays the deflation of a resource once. The base class reports each hit with whether the
 * threshold is reached; the first such report starts the particles and sounds, and hasDeflated_
 * holds back the later ones until OnResourceInit writes it again.
 */
#include "world/destructibles/DeflateVfx.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void DeflateVfx::Describe(engine::Schema<DeflateVfx>& s) {
    s.Field("deflateVfxParticles", &DeflateVfx::deflateVfxParticles);
    s.Field("deflateHealthPercentage", &DeflateVfx::deflateHealthPercentage);
}

void DeflateVfx::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DeflateVfx::Construct);
}

void DeflateVfx::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void DeflateVfx::OnResourceDamaged(bool thresholdReached) {
    if (thresholdReached && !hasDeflated_) {
        Deflate();
    }
}

void DeflateVfx::Deflate() {
    // Set before the check for effects, so an object with none assigned warns once and not on
    // every further hit.
    hasDeflated_ = true;
    // True for an empty list as well as for one whose entries are all unset.
    if (std::none_of(deflateVfxParticles.begin(), deflateVfxParticles.end(),
                     [](const auto& particles) { return particles.Get() != nullptr; })) {
        engine::log::Warning("DeflateVfx has not been set on " + gameObject()->Name() +
                             " GameObject. VFX was not played.");
        return;
    }
    for (const auto& particles : deflateVfxParticles) {
        if (particles) {
            particles->Play();
            // One sound for each effect played; without a sound service the particles still play.
            if (sounds_ != nullptr) {
                sounds_->PlayAt(sounds_->Events().deflate, transform()->Position());
            }
        }
    }
}

}  // namespace game

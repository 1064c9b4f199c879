#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A world-space particle simulation that really runs, so game logic can read and move the
// particles. Each frame advances it by the scaled frame time; Simulate advances it by hand.
// Starting from nothing (Play on a dead system) reseeds its generator from the settings' seed,
// so the same seed, settings and steps give the same particles.
//
// A step ages every particle (removing those at or below 0 remaining lifetime, keeping the
// others in order), moves it by its velocity, then emits the bursts the cycle's time passed.
// A system that is not looping stops emitting at the end of its duration. Once it is no longer
// emitting and has no particles left, a played system runs its stop action once.
//
// "With children" applies an operation to the systems on this object and every object below it.
class ParticleSystem final : public Component {
public:
    // Plays (this system only) whenever the component becomes enabled on an active object.
    bool playOnAwake = false;

    const ParticleMainSettings& Main() const { return main_; }
    // Non-finite or negative durations, lifetimes, speeds and sizes are refused as a whole
    // (logged); a negative maximum is taken as 0. Particles above a lowered maximum are dropped,
    // newest first.
    bool SetMain(const ParticleMainSettings& settings);

    // Only slot 0 exists; other slots are refused with a logged error.
    bool SetBurst(int index, const ParticleBurst& burst);
    std::optional<ParticleBurst> GetBurst(int index) const;
    const ParticleShape& Shape() const { return shape_; }
    void SetShape(const ParticleShape& shape) { shape_ = shape; }
    // The texture sheet's sprite; only slot 0 exists.
    bool SetSprite(int index, std::shared_ptr<const Sprite> sprite);
    std::shared_ptr<const Sprite> GetSprite(int index) const;
    const ParticleSizeOverLifetime& SizeOverLifetime() const { return sizeOverLifetime_; }
    void SetSizeOverLifetime(const ParticleSizeOverLifetime& module) { sizeOverLifetime_ = module; }

    void Play(bool withChildren = true);
    // Starts again from time 0 without particles, as a fresh Play, whether or not it was
    // playing; the stop action does not run for the particles cleared.
    void Restart(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances by `seconds` at once; a system that is not alive is started first.
    void Simulate(float seconds, bool withChildren = true);
    // Emits now, up to the maximum; more is cut to what fits, with a logged error.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Emitting or holding particles (on this system, or on any of the children too).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float Time() const { return time_; }

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles in their packed order.
    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Replaces the live particles: those at or below 0 remaining lifetime or with a non-finite
    // position are dropped, and those above the maximum are cut (logged).
    void SetParticles(std::vector<Particle> particles);
    // The start size shaped by size over lifetime.
    float CurrentSize(const Particle& particle) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Advance(float seconds);
    void EmitBurstsBetween(float from, float to);
    void EmitUpTo(int count);
    Particle NewParticle();
    void FinishIfDone();

    ParticleMainSettings main_;
    std::optional<ParticleBurst> burst_;
    ParticleShape shape_;
    std::shared_ptr<const Sprite> sprite_;
    ParticleSizeOverLifetime sizeOverLifetime_;

    RandomGenerator random_;
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopActionArmed_ = false;
};

}  // namespace engine

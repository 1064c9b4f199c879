/*
 * Runs the particle simulation. Play seeds the generator, resets the clock and arms the stop
 * action; each frame Update passes the scaled frame time to Advance, which ages and moves
 * particles, removes dead ones and emits bursts. Simulate feeds the same Advance by hand. Bursts
 * and Emit both create particles through EmitUpTo, which holds the maximum. Operations that can
 * leave a system empty or not emitting end in FinishIfDone, apart from SetMain and Restart.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Both ends are checked even for a constant, where they are equal when made by Constant.
bool NonNegative(const MinMaxValue& value) {
    return value.IsFinite() && value.min >= 0.0f && value.max >= 0.0f;
}

bool FinitePoint(const Vector3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

bool ParticleSystem::SetMain(const ParticleMainSettings& settings) {
    // Everything is checked before anything is stored, so a refusal leaves the old settings whole.
    // Advance relies on a duration above 0, because it subtracts it once per finished cycle.
    if (!std::isfinite(settings.duration) || settings.duration <= 0.0f ||
        !NonNegative(settings.startLifetime) || !NonNegative(settings.startSpeed) ||
        !NonNegative(settings.startSize)) {
        log::Error("ParticleSystem on \"" + Name() +
                   "\": refused settings with a non-finite or negative duration, lifetime, "
                   "speed or size");
        return false;
    }
    // A changed seed has no effect on the running generator; Play reads it at the next start.
    main_ = settings;
    if (main_.maxParticles < 0) {
        log::Error("ParticleSystem on \"" + Name() + "\": maximum particles " +
                   std::to_string(main_.maxParticles) + " taken as 0");
        main_.maxParticles = 0;
    }
    if (ParticleCount() > main_.maxParticles) {
        // New particles are appended at the back, so shrinking the vector drops the newest.
        particles_.resize(static_cast<std::size_t>(main_.maxParticles));
    }
    return true;
}

bool ParticleSystem::SetBurst(int index, const ParticleBurst& burst) {
    if (index != 0) {
        log::Error("ParticleSystem on \"" + Name() + "\": no burst slot " + std::to_string(index));
        return false;
    }
    // Refusing negative times lets -1 serve elsewhere as a start that lies before every burst.
    if (!std::isfinite(burst.time) || burst.time < 0.0f || burst.count < 0) {
        log::Error("ParticleSystem on \"" + Name() + "\": refused a burst of " +
                   std::to_string(burst.count) + " at " + std::to_string(burst.time) + " s");
        return false;
    }
    burst_ = burst;
    return true;
}

std::optional<ParticleBurst> ParticleSystem::GetBurst(int index) const {
    return index == 0 ? burst_ : std::nullopt;
}

bool ParticleSystem::SetSprite(int index, std::shared_ptr<const Sprite> sprite) {
    if (index != 0) {
        log::Error("ParticleSystem on \"" + Name() + "\": no sprite slot " + std::to_string(index));
        return false;
    }
    sprite_ = std::move(sprite);
    return true;
}

std::shared_ptr<const Sprite> ParticleSystem::GetSprite(int index) const {
    return index == 0 ? sprite_ : nullptr;
}

// Returns just this system or the list from the hierarchy. The const_cast is there because the
// const IsAlive shares this helper with the operations that change systems.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system already playing keeps its clock and generator, so playing a parent again does
        // not restart its running children.
        if (system->playing_) {
            continue;
        }
        system->random_.Seed(system->main_.seed);
        system->time_ = 0.0f;
        system->playing_ = true;
        system->emitting_ = true;
        system->stopActionArmed_ = true;
        // A burst at time 0 leaves at once rather than one step late.
        system->EmitBurstsBetween(-1.0f, 0.0f);
    }
}

void ParticleSystem::Restart(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->particles_.clear();
        // Play skips systems marked as playing, so the mark must go first. FinishIfDone is not
        // called here, which keeps the stop action from running.
        system->playing_ = false;
    }
    Play(withChildren);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        // A system still marked as playing carries on where it was, since Play skips it.
        Play(false);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->playing_ = false;
        system->emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            system->particles_.clear();
        }
        // Runs the stop action at once if no particles remain; otherwise Advance gets there when
        // the last one dies.
        system->FinishIfDone();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->particles_.clear();
        // A system that is still emitting stays alive when cleared and can fill up again.
        system->FinishIfDone();
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Error("ParticleSystem on \"" + Name() + "\": refused to simulate " +
                   std::to_string(seconds) + " s");
        return;
    }
    for (ParticleSystem* system : Family(withChildren)) {
        // A stopped system whose particles are still alive is only advanced, not started again.
        // With 0 seconds a dead system is still started, including its burst at time 0.
        if (!system->IsAlive(false)) {
            system->Play(false);
        }
        system->Advance(seconds);
    }
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        log::Error("ParticleSystem on \"" + Name() + "\": refused to emit " +
                   std::to_string(count));
        return;
    }
    const int room = main_.maxParticles - ParticleCount();
    // With a maximum of 1000 and 990 alive, asking for 25 logs room for 10, and EmitUpTo then adds
    // 10. Bursts call EmitUpTo directly and are cut without a log.
    if (count > room) {
        log::Error("ParticleSystem on \"" + Name() + "\": asked to emit " + std::to_string(count) +
                   " with room for " + std::to_string(room) + " of " +
                   std::to_string(main_.maxParticles));
    }
    EmitUpTo(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren)) {
        if (system->emitting_ || !system->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // The negated comparison also drops a NaN lifetime. A non-finite velocity is dropped too, as
    // the next step would carry it into the position. Filtering before the cut keeps dead entries
    // from taking up places.
    std::erase_if(particles, [](const Particle& particle) {
        return !(particle.remainingLifetime > 0.0f) || !FinitePoint(particle.position) ||
               !FinitePoint(particle.velocity);
    });
    if (static_cast<int>(particles.size()) > main_.maxParticles) {
        log::Error("ParticleSystem on \"" + Name() + "\": " + std::to_string(particles.size()) +
                   " particles set, cut to the maximum of " + std::to_string(main_.maxParticles));
        particles.resize(static_cast<std::size_t>(main_.maxParticles));
    }
    particles_ = std::move(particles);
    // Setting an empty list on a played system that has stopped emitting ends it and runs its stop
    // action.
    FinishIfDone();
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime_.enabled) {
        return particle.startSize;
    }
    // Computed on demand and not stored: start size 2, a curve value of 0.5 and a multiplier of 3
    // give 3.
    return particle.startSize * sizeOverLifetime_.curve.Evaluate(particle.NormalizedAge()) *
           sizeOverLifetime_.multiplier;
}

void ParticleSystem::Update() {
    Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    // A zero step, such as a paused frame, changes nothing. Written this way round, the test also
    // stops NaN.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        return;
    }
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.position += particle.velocity * seconds;
    }
    // Expired particles go before emission, so their places are free for this step's bursts.
    // Particles emitted below are first aged and moved in the next step.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });

    if (emitting_) {
        float from = time_;
        float to = time_ + seconds;
        // Each pass closes one cycle. With duration 5, time 4.5 and a step of 1, the end is 5.5:
        // bursts in (4.5, 5] fire, the end becomes 0.5, and (-1, 0.5] fires for the new cycle.
        while (to >= main_.duration) {
            EmitBurstsBetween(from, main_.duration);
            if (!main_.loop) {
                emitting_ = false;
                // Clearing this lets Play start the system again while its last particles are
                // still alive.
                playing_ = false;
                // The clock rests at the duration instead of running past it.
                to = main_.duration;
                break;
            }
            // A new cycle: a burst at time 0 fires again.
            to -= main_.duration;
            from = -1.0f;
        }
        if (emitting_) {
            EmitBurstsBetween(from, to);
        }
        time_ = to;
    }
    FinishIfDone();
}

// Bursts whose time lies in (from, to].
void ParticleSystem::EmitBurstsBetween(float from, float to) {
    // The open start keeps a burst on a step boundary from firing twice: at time 1 it fires for
    // (0.5, 1] and not for (1, 1.5].
    if (burst_ && burst_->time > from && burst_->time <= to) {
        EmitUpTo(burst_->count);
    }
}

void ParticleSystem::EmitUpTo(int count) {
    const int room = std::max(0, main_.maxParticles - ParticleCount());
    for (int i = std::min(count, room); i > 0; --i) {
        particles_.push_back(NewParticle());
    }
}

Particle ParticleSystem::NewParticle() {
    const Transform* pose = transform();
    // Statement order is part of the result: offset, velocity, lifetime and size draw from one
    // generator in turn, so moving them changes what a seed produces. A constant start value draws
    // nothing.
    const Vector3 offset = Vector3::Scale(random_.InsideUnitSphere(), shape_.scale);
    Particle particle;
    // The offset is scaled in the object's axes and then rotated and moved into world space, so
    // the particle does not follow the object afterwards.
    particle.position = pose->Position() + pose->Rotation() * offset;
    particle.velocity =
        pose->Rotation() * random_.OnUnitSphere() * main_.startSpeed.Evaluate(random_);
    particle.startLifetime = main_.startLifetime.Evaluate(random_);
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main_.startSize.Evaluate(random_);
    particle.startColor = main_.startColor;
    return particle;
}

void ParticleSystem::FinishIfDone() {
    // Play arms this, so particles emitted by hand on a system that was never played trigger no
    // stop action.
    if (!stopActionArmed_ || emitting_ || !particles_.empty()) {
        return;
    }
    // Disarmed before the action runs, so a call back into this system from SetActive or Destroy
    // cannot run it twice.
    stopActionArmed_ = false;
    playing_ = false;
    switch (main_.stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            gameObject()->Destroy();
            break;
    }
}

}  // namespace engine

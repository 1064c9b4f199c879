/*
 * Flies a system's particles as icons to a target. Create places the object and starts Fly, a
 * routine that lets the system emit, waits flyDelay, draws a random hang time and speed per icon,
 * and then each frame reads the particles, moves them in Step and writes them back. Icons that
 * arrive get zero lifetime, and the loop ends when the system has none left. onEnd is raised
 * before the object is deactivated, and also when nothing can fly.
 */
#include "audiofx/vfx/ParticleFlight.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {
namespace {

constexpr int kEveryNth = 2;
constexpr float kSoundInterval = 0.1f;
constexpr float kQueueClearDelay = 0.1f;

}  // namespace

void ParticleFlight::Describe(engine::Schema<ParticleFlight>& s) {
    s.Field("targetSystem", &ParticleFlight::targetSystem);
    s.Field("connectDistance", &ParticleFlight::connectDistance);
    s.Field("flySpeed", &ParticleFlight::flySpeed);
    s.Field("flyDelay", &ParticleFlight::flyDelay);
    s.Field("curveAccelerationTime", &ParticleFlight::curveAccelerationTime);
    s.Field("flyCurve", &ParticleFlight::flyCurve);
}

void ParticleFlight::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ParticleFlight::Construct);
}

void ParticleFlight::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void ParticleFlight::Create(const engine::Vector3& spawnPosition,
                            const engine::Vector3& targetPosition, int overrideCount,
                            Callback onFirstImpact, Callback onImpact, Callback onEnd,
                            std::string spawnSoundParticle, std::string countSoundParticle) {
    if (!gameObject()->ActiveInHierarchy()) {
        // Its layer is hidden (the HUD under a full-screen dialog): nothing flies, and whoever
        // waits for the end is not left waiting.
        engine::log::Warning("ParticleFlight: " + gameObject()->Name() +
                             " is hidden, so nothing flies");
        if (onEnd) {
            onEnd();
        }
        return;
    }
    transform()->SetPosition(spawnPosition);
    evaluatedTime_ = 0.0f;
    if (engine::ParticleSystem* system = targetSystem.Get()) {
        engine::ParticleMainSettings main = system->Main();
        // A count of 80 becomes 50 and -3 becomes 0. With 0 no icon is emitted, so the flight
        // raises onEnd without an impact.
        main.maxParticles = std::clamp(overrideCount, 0, kMaxIcons);
        system->SetMain(main);
    }
    // The icons head for a point 0.69 lower in z than the target: a target at z 0 gives -0.69. The
    // object itself is later placed at the target proper.
    Flight flight{targetPosition,
                  targetPosition - engine::Vector3(0.0f, 0.0f, kDestinationDepth),
                  std::move(onFirstImpact),
                  std::move(onImpact),
                  std::move(onEnd),
                  std::move(spawnSoundParticle),
                  std::move(countSoundParticle)};
    // Owned by this component: deactivating or destroying the object ends it.
    StartRoutine(Fly(std::move(flight)));
}

// Returns at once if the last frame took 0.05 seconds or less; otherwise it waits until a frame is
// that quick, or the frame count or the time runs out.
engine::Routine ParticleFlight::WaitWhileFramesAreSlow(int frames, double seconds) {
    const double until = engine::Time::UnscaledTime() + seconds;
    for (int waited = 0; waited < frames && engine::Time::UnscaledTime() < until &&
                         engine::Time::UnscaledDeltaTime() > kSlowFrame;
         ++waited) {
        // A frame at a time: waiting for the end of the frame again would never leave it.
        co_await engine::NextFrame();
    }
}

void ParticleFlight::Enqueue(const std::string& sound) {
    if (sounds_ == nullptr || sound.empty()) {
        return;
    }
    if (ISoundsQueueManager* queue = sounds_->SoundsQueueManager()) {
        queue->TryEnqueueCurrencySound(sound, kEveryNth, kSoundInterval, 0.0f);
    } else {
        sounds_->Play2D(sound);
    }
}

engine::Routine ParticleFlight::Fly(Flight flight) {
    co_await engine::WaitForEndOfFrame();
    bool arrived = false;
    co_await WaitWhileFramesAreSlow(5, std::numeric_limits<double>::infinity());
    engine::ParticleSystem* system = targetSystem.Get();
    if (system == nullptr) {
        if (flight.onEnd) {
            flight.onEnd();  // nothing flies, but the flight still ends
        }
        gameObject()->SetActive(false);
        co_return;
    }
    system->Play();
    co_await engine::WaitForSecondsRealtime(flyDelay);

    // Counted after the delay, since the particles emitted meanwhile set the size of both arrays.
    // Step checks the index, so a particle beyond them flies with no hang time and at multiplier
    // 1.
    const std::size_t count = static_cast<std::size_t>(system->ParticleCount());
    randomFlyTimes_.assign(count, 0.0f);
    flySpeedMultipliers_.assign(count, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        randomFlyTimes_[i] = engine::Random::Range(0.0f, 0.45f);
        flySpeedMultipliers_[i] = engine::Random::Range(0.9f, 1.0f);
        Enqueue(flight.spawnSound);
    }
    transform()->SetPosition(flight.target);
    // Read once ahead of the loop, whose condition would otherwise test a buffer that is empty or
    // left from an earlier flight.
    particles_ = system->GetParticles();
    while (!particles_.empty()) {
        const float unscaled = engine::Time::UnscaledDeltaTime();
        // A one-second frame counts as 0.03. At the default curveAccelerationTime of 2, such a
        // step advances evaluatedTime_ by 0.015.
        const float dt = std::min(unscaled, kMaxStep);
        evaluatedTime_ = std::clamp(evaluatedTime_ + dt / curveAccelerationTime, 0.0f, 1.0f);
        // Read afresh so that icons the system has dropped leave the buffer; that is what ends the
        // loop.
        particles_ = system->GetParticles();
        // After a frame of 3 seconds or more, holds the icons until frames are quick again, for
        // about 3 seconds at most.
        if (unscaled >= kStall) {
            co_await WaitWhileFramesAreSlow(std::numeric_limits<int>::max(), kStall);
        }
        Step(flight, dt, arrived);
        system->SetParticles(particles_);
        co_await engine::NextFrame();
    }
    system->SetParticles({});
    if (flight.onEnd) {
        flight.onEnd();
    }
    if (sounds_ != nullptr) {
        if (ISoundsQueueManager* queue = sounds_->SoundsQueueManager()) {
            queue->ClearSoundQueue(kQueueClearDelay);
            queue->ClearMelodicQueue(kQueueClearDelay);
        }
    }
    // Has to come last: deactivating the object ends this routine, so the callback and the queue
    // clearing go before it.
    gameObject()->SetActive(false);
}

void ParticleFlight::Step(const Flight& flight, float dt, bool& arrived) {
    const float speedFactor = flyCurve.Evaluate(evaluatedTime_);
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        engine::Particle& icon = particles_[i];
        // An icon that drew 0.45 hangs for about 15 steps of 0.03 seconds before it flies.
        if (i < randomFlyTimes_.size() && randomFlyTimes_[i] > 0.0f) {
            randomFlyTimes_[i] -= dt;
            // Hangs where the emission put it, at full life so a stall never ages it away.
            icon.remainingLifetime = icon.startLifetime;
            continue;
        }
        if (engine::Vector3::Distance(icon.position, flight.destination) <= connectDistance) {
            // Dropped when the icons are written back, so a paused game never counts it twice.
            icon.remainingLifetime = 0.0f;
            if (flight.onImpact) {
                flight.onImpact();
            }
            Enqueue(flight.countSound);
            // The first arrival raises onImpact and then onFirstImpact; the flag lives in Fly, so
            // it holds for the whole flight.
            if (!arrived) {
                arrived = true;
                if (flight.onFirstImpact) {
                    flight.onFirstImpact();
                }
            }
        } else {
            icon.remainingLifetime = icon.startLifetime;
        }
        const float multiplier = i < flySpeedMultipliers_.size() ? flySpeedMultipliers_[i] : 1.0f;
        // At the defaults, a step of 0.03 seconds with multiplier 1 and curve value 1 covers 0.45
        // units. MoveTowards stops at the destination, so a large step does not overshoot.
        icon.position = engine::Vector3::MoveTowards(icon.position, flight.destination,
                                                     dt * flySpeed * multiplier * speedFactor);
    }
}

}  // namespace game

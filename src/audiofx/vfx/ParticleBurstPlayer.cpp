/*
 * Runs a burst from request to return: Play waits a frame, sets up the instance, awaits Flight and
 * gives the instance back to the pool. Flight starts the system, holds, and then moves the
 * particles itself each frame until none are left. Particles and slots are paired by index, so
 * both lists must shrink together. Live is asked again after waits, as the instance can vanish
 * meanwhile; its exception ends up in Play.
 */
#include "audiofx/vfx/ParticleBurstPlayer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "audiofx/vfx/ParticleBurst.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"

namespace game {
namespace {

constexpr float kMaxDelay = 0.45f;
constexpr float kLifetimeFloor = 0.0001f;

// The instance, or a failure when it went with its scene.
ParticleBurst& Live(const ParticleBurstInfo& info) {
    ParticleBurst* instance = info.particleBurst.Get();
    if (instance == nullptr || instance->ParticleSystem() == nullptr) {
        throw std::runtime_error("the burst instance or its particle system is gone");
    }
    return *instance;
}

}  // namespace

engine::Task<void> ParticleBurstPlayer::Play(ParticleBurstBuilder builder) {
    // The builder is a by-value parameter and lives in the coroutine frame, which keeps this
    // reference valid across the waits.
    ParticleBurstInfo& info = builder.GetInfo();
    if (!info.particleBurst) {
        engine::log::Error(kMissingInstance);
        co_return;
    }
    std::string failure;
    try {
        // The setters chained onto the returned builder land first.
        co_await engine::NextFrame();
        Live(info).Setup(info);
        co_await Flight(info);
        if (info.onComplete) {
            info.onComplete();
        }
        pool_.Put(&Live(info));
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::log::Error(
        "ParticleBurst: Suppressed exception, something went wrong, but you can "
        "ignore it: " +
        failure);
    // After a failure, an instance that still exists goes back to the pool too, even when a
    // callback threw.
    if (ParticleBurst* left = info.particleBurst.Get()) {
        pool_.Put(left);
    }
}

engine::Task<void> ParticleBurstPlayer::Flight(ParticleBurstInfo& info) {
    ParticleBurst& instance = Live(info);
    instance.transform()->SetPosition(info.from);
    instance.ParticleSystem()->Play();
    if (info.onStart) {
        info.onStart();
    }
    co_await engine::WaitForSecondsRealtime(info.holdDuration);

    std::vector<engine::Particle> particles = Live(info).ParticleSystem()->GetParticles();
    // A negative amount is treated as none, since the cast would turn it into a huge size.
    std::vector<SingleParticleBurst> slots(static_cast<std::size_t>(std::max(info.amount, 0)));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].delay = engine::Random::Range(0.0f, kMaxDelay);
        slots[i].speedMultiplier = engine::Random::Range(0.9f, 1.0f);
        slots[i].startPosition = i < particles.size() ? particles[i].position : info.from;
    }
    while (!particles.empty()) {
        engine::ParticleSystem& system = *Live(info).ParticleSystem();
        particles = system.GetParticles();
        // Unscaled time keeps the flight going when the game's time scale is 0, in line with the
        // realtime hold.
        const float dt = engine::Time::UnscaledDeltaTime();
        for (std::size_t i = 0; i < slots.size() && i < particles.size(); ++i) {
            if (slots[i].delay >= 0.0f) {
                slots[i].delay -= dt;
            } else {
                Move(info, slots[i], particles[i], dt);
            }
            CheckArrival(info, slots[i], particles[i]);
        }
        // Advanced after the loop, so all slots of a frame see the same elapsed time.
        info.timeElapsed += dt;
        DropArrived(slots, particles);
        system.SetParticles(particles);
        co_await engine::NextFrame();
    }
}

// The engine packs the live particles, so an arrived particle leaves with its slot and every
// later slot keeps pairing with its own particle.
void ParticleBurstPlayer::DropArrived(std::vector<SingleParticleBurst>& slots,
                                      std::vector<engine::Particle>& particles) {
    // Compacts in place; kept never passes i, so nothing unread is overwritten. If slot 1 of four
    // has arrived, entries 0, 2 and 3 move to 0, 1 and 2. Particles without a slot are kept.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (i < slots.size() && slots[i].isImpacted) {
            continue;
        }
        particles[kept] = particles[i];
        if (i < slots.size()) {
            slots[kept] = slots[i];
        }
        ++kept;
    }
    slots.resize(std::min(slots.size(), kept));
    particles.resize(kept);
}

void ParticleBurstPlayer::Move(const ParticleBurstInfo& info, const SingleParticleBurst& slot,
                               engine::Particle& particle, float dt) const {
    const float t = std::clamp(info.timeElapsed - slot.delay, 0.0f, 1.0f);
    const float a = eases_.Evaluate(info.ease, info.accelerationCurve, t, info.accelerationTime);
    // With dt 0.02, speed 40, multiplier 0.95 and an ease value of 0.5, the step is 0.38 units.
    // MoveTowards stops at the target, so a long step cannot overshoot.
    const float step = dt * info.speed * slot.speedMultiplier * a;
    particle.position = engine::Vector3::MoveTowards(particle.position, info.to, step);
}

void ParticleBurstPlayer::CheckArrival(const ParticleBurstInfo& info, SingleParticleBurst& slot,
                                       engine::Particle& particle) {
    const float distance = engine::Vector3::Distance(particle.position, info.to);
    const float whole = engine::Vector3::Distance(slot.startPosition, info.to);
    // Lifetime-driven looks follow the flight's progress; kept above the system's own ageing
    // step, so no particle dies on its way in without its arrival.
    const float share = whole > 0.0f ? distance / whole : 0.0f;
    // A particle with 3 of 12 units to go has a share of 0.25, so a start lifetime of 2 leaves
    // 0.5.
    particle.remainingLifetime =
        std::max(share * particle.startLifetime, engine::Time::DeltaTime() + kLifetimeFloor);
    if (distance <= MIN_REACH_DISTANCE && !slot.isImpacted) {
        particle.remainingLifetime = 0.0f;
        if (info.onImpact) {
            info.onImpact();
        }
        slot.isImpacted = true;
    }
}

}  // namespace game

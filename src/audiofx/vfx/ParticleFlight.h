#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Particle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ISounds;

// Icons as the particles of one system: emitted at the spawn point, hanging a moment, then
// streaming into the destination with a callback and a queued sound per arrival. Runs on real
// time; deactivating the object ends the flight and frees it in its pool.
class ParticleFlight : public engine::Component, public IPoolable, public engine::IInjectable {
public:
    using Callback = std::function<void()>;

    static constexpr int kMaxIcons = 50;
    static constexpr float kMaxStep = 0.03f;    // seconds; a long frame never throws icons
    static constexpr float kSlowFrame = 0.05f;  // seconds
    static constexpr float kStall = 3.0f;       // seconds
    static constexpr float kDestinationDepth = 0.69f;

    engine::Ref<engine::ParticleSystem> targetSystem;  // set in the template
    float connectDistance = 0.1f;
    float flySpeed = 15.0f;
    float flyDelay = 0.8f;
    float curveAccelerationTime = 2.0f;
    engine::AnimationCurve flyCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

    static void Describe(engine::Schema<ParticleFlight>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

    // Starts the flight of at most `overrideCount` (clamped to 0..50) icons.
    void Create(const engine::Vector3& spawnPosition, const engine::Vector3& targetPosition,
                int overrideCount, Callback onFirstImpact, Callback onImpact, Callback onEnd,
                std::string spawnSoundParticle, std::string countSoundParticle);

    float EvaluatedTime() const { return evaluatedTime_; }

protected:
    ISounds* Sounds() const { return sounds_; }

private:
    struct Flight {
        engine::Vector3 target;
        engine::Vector3 destination;
        Callback onFirstImpact;
        Callback onImpact;
        Callback onEnd;
        std::string spawnSound;
        std::string countSound;
    };

    engine::Routine Fly(Flight flight);
    static engine::Routine WaitWhileFramesAreSlow(int frames, double seconds);
    void Enqueue(const std::string& sound);
    // One frame's step of every live icon.
    void Step(const Flight& flight, float dt, bool& arrived);

    ISounds* sounds_ = nullptr;
    float evaluatedTime_ = 0.0f;
    std::vector<engine::Particle> particles_;
    std::vector<float> randomFlyTimes_;
    std::vector<float> flySpeedMultipliers_;
};

}  // namespace game

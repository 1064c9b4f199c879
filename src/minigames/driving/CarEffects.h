#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class ParticleSystem;
class SoundEventLibrary;
}  // namespace engine

namespace game {

class CarBehaviour;

// The car's skid marks, engine loop and wall sparks. The engine's intensity follows the
// steering; sparks fly on the side of the car away from the wall it scrapes.
class CarEffects : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kEngineStartDelay = 1.0f;  // real seconds after the drive starts
    static constexpr float kEngineFadeOut = 0.5f;

    engine::Ref<engine::ParticleSystem> sparksLeftPs;
    engine::Ref<engine::ParticleSystem> sparksRightPs;
    int sparksEmitionAmount = 0;
    engine::Ref<engine::GameObject> skidmarksEffect;
    std::string sparksSE;      // sound event key; empty plays none
    std::string engineLoopSE;  // sound event key; empty plays none

    static void Describe(engine::Schema<CarEffects>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(engine::SoundEventLibrary& sounds);

    void Init(CarBehaviour& carBehaviour);
    float EngineIntensity() const { return intensity_; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnDrivingStarted();
    void Sparkle(engine::ParticleSystem* sparks);

    engine::SoundEventLibrary* sounds_ = nullptr;
    engine::Ref<CarBehaviour> carBehaviour_;
    engine::SubscriptionId drivingStarted_ = 0;
    float intensity_ = 1.0f;
};

}  // namespace game

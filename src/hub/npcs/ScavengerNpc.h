#pragma once

#include <cstdint>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/Npc.h"

namespace game {

class ISceneService;

enum class ScavengerState : std::int32_t {
    Sitting = 0,
    Running = 1,
    Bike = 2,
};

// A scavenger of the camp walking between his seat and the bike: at the bike his figure
// vanishes in a puff, at the seat he turns to face the way the seat does.
class ScavengerNpc final : public Npc {
public:
    static constexpr float TURN_DELAY = 0.2F;
    static constexpr float TURN_DURATION = 0.3F;
    static constexpr float WALK_BLEND_SPEED = 10.0F;

    engine::Ref<engine::Transform> bikeTarget;
    engine::Ref<engine::Transform> sitTarget;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::ParticleSystem> puffVFX;

    static void Describe(engine::Schema<ScavengerNpc>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructScavenger(ISceneService& scenes);

    void SetSitTarget();
    void SetBikeTarget();
    void PlayPuffVfx();
    ScavengerState TargetState() const { return targetState_; }
    ScavengerState CurrentState() const { return currentState_; }
    engine::Transform* BikeTarget() const { return bikeTarget.Get(); }
    engine::GameObject* Model() const { return model.Get(); }

protected:
    void Awake() override;

private:
    void WalkTo(engine::Transform* destination, ScavengerState target);
    void Arrived();

    engine::Ref<engine::Transform> currentDestination_;
    ScavengerState currentState_ = ScavengerState::Running;
    ScavengerState targetState_ = ScavengerState::Running;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game

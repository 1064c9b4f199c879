#pragma once

#include <vector>

#include "combat/damage/RagdollLimbs.h"
#include "engine/behaviour/Task.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class CharacterConfig;
class IActorAnimation;
class IActorHealth;
class IActorSkin;
class IEnemyFacade;

// The death of an enemy in its tree: the body drops as a ragdoll pushed away from the killing
// blow, settles for 5 seconds, sinks 1.5 m into the ground after a second more and goes back
// to the enemy pool. With the debug ragdoll switch off the push is left out; the body still
// settles, sinks and returns. Ending the task makes the body whole again for its next life.
class DeathRagdollNode final : public engine::behaviour::Action, public engine::IInjectable {
public:
    static constexpr float kSettleTime = 5.0F;
    static constexpr float kSinkDelay = 1.0F;
    static constexpr float kSinkDepth = 1.5F;
    static constexpr float kSinkDuration = 2.3F;

    static void Describe(engine::Schema<DeathRagdollNode>& s) { s.Base<Action>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade) { enemyFacade_ = &enemyFacade; }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Activate(const engine::Vector3& origin, float force);
    void StartSinking();

    IActorHealth* actorHealth_ = nullptr;
    IActorSkin* actorSkin_ = nullptr;
    IActorAnimation* actorAnimation_ = nullptr;
    const CharacterConfig* characterConfig_ = nullptr;
    ActorEnemy* enemy_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    std::vector<engine::Collider*> colliders_;
    RagdollLimbs limbs_;
    engine::Rigidbody* root_ = nullptr;
    bool rootWasKinematic_ = false;
    engine::Vector3 modelLocalPosition_;
    bool isActive_ = false;
    float timelapsed_ = 0.0F;
};

}  // namespace game

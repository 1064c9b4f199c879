#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/damage/RagdollLimbs.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class CharacterConfig;
class IActorAnimation;
class IActorHealth;
class IEnemyFacade;
struct DamageArgs;

// Turns a dying enemy into a ragdoll pushed away from the killing blow, lets it settle for 5
// seconds, sinks its model 1.5 m over 2.3 seconds after one more and hands the enemy back to
// the pool, its limbs as authored. With the debug ragdoll switch off the push is left out.
// Put away early by anyone else, it stops: the pooled body is never handed back twice.
class RagdollOnDeath final : public ActorComponent, public IProcessable {
public:
    static constexpr float kSettleTime = 5.0F;

    engine::Ref<engine::Transform> visuals;

    static void Describe(engine::Schema<RagdollOnDeath>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade) { enemyFacade_ = &enemyFacade; }

    void Activate(const engine::Vector3& origin, float force);
    bool IsActive() const { return isActive_; }

    void Process(float& deltaTime) override;

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override;
    void OnDisable() override;

private:
    void OnDeath(const DamageArgs& blow);
    void SetKinematic(bool kinematic);
    void StartSinking();

    bool isActive_ = false;
    float timelapsed_ = 0.0F;
    std::vector<engine::Rigidbody*> rigidbodies_;
    // The bodies below the actor's own object.
    RagdollLimbs limbs_;
    const CharacterConfig* characterConfig_ = nullptr;
    engine::Collider* col_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    IActorAnimation* actorAnimation_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game

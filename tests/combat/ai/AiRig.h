#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "combat/actors/Combat.h"
#include "combat/ai/AbilityConfigLinks.h"
#include "combat/ai/AiTypes.h"
#include "combat/ai/EnemyAbilityOwner.h"
#include "combat/ai/InjectIntoAIBehavior.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "engine/schema/TypeRegistry.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/combat/ActorRig.h"

namespace game::ai_test {

// An ability task whose configuration and result the test sets; it counts its runs.
class ProbeAbility final : public engine::behaviour::Action, public IAbilityProvider {
public:
    static inline const EnemyAbilityConfig* config = nullptr;
    static inline engine::behaviour::TaskStatus result = engine::behaviour::TaskStatus::Success;
    static inline int runs = 0;

    ~ProbeAbility() override;

    static void Describe(engine::Schema<ProbeAbility>& s) { s.Base<Action>(); }
    const EnemyAbilityConfig* GetAbilityConfig() override { return config; }

protected:
    engine::behaviour::TaskStatus OnUpdate() override;
};

// Enemies with trees over a physics world and a routine runner for cooldowns; the actor rig
// records the alerts.
class AiRig : public actor_test::ActorRig {
protected:
    // `more` adds the bindings of a suite built on this one.
    explicit AiRig(const Binder& more = {});
    ~AiRig() override;

    // Adds an enemy's own parts to its object.
    using Parts = std::function<void(engine::GameObject&)>;

    // An enemy with the parts Ps after its view, an ability owner, a tree of the asset
    // (restarted when it completes) and the injector; injected before it wakes.
    template <typename... Ps>
    engine::GameObject& Enemy(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                              const engine::Vector3& at = engine::Vector3::zero,
                              std::shared_ptr<const ActorConfig> config = nullptr) {
        return EnemyWith(std::move(tree), at, std::move(config),
                         [](engine::GameObject& object) { (object.AddComponent<Ps>(), ...); });
    }
    // The same with the parts `parts` adds after its view and health.
    engine::GameObject& EnemyWith(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                                  const engine::Vector3& at,
                                  std::shared_ptr<const ActorConfig> config, const Parts& parts);

    static engine::behaviour::BehaviourTreeComponent& TreeOf(engine::GameObject& enemy) {
        return *enemy.GetComponent<engine::behaviour::BehaviourTreeComponent>();
    }

    // A living damageable of a team with a collider.
    ActorHealth& Target(Team team, const engine::Vector3& at);

    // Frames of the scene (trees, routines, tweens), each followed by the actors' own tick.
    void Tick(int frames, float dt);

    engine::PhysicsWorld physics{scene.GetWorld()};
};

}  // namespace game::ai_test

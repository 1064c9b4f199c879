#pragma once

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

    // An enemy with the parts Ps after its view, an ability owner, a tree of the asset
    // (restarted when it completes) and the injector; injected before it wakes.
    template <typename... Ps>
    engine::GameObject& Enemy(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                              const engine::Vector3& at = engine::Vector3::zero,
                              std::shared_ptr<const ActorConfig> config = nullptr) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("enemy");
        object->transform()->SetPosition(at);
        {
            auto dormant = scene.GetWorld().Dormant();
            object->AddComponent<ActorView>()->config = engine::AssetRef<ActorConfig>(
                "config", config ? std::move(config) : ConfigOf(EnemyType::Walker));
            object->AddComponent<ActorHealth>()->team = Team::Enemy;
            (object->AddComponent<Ps>(), ...);
            object->AddComponent<EnemyAbilityOwner>();
            auto* component = object->AddComponent<engine::behaviour::BehaviourTreeComponent>();
            component->startWhenEnabled = false;
            component->restartWhenComplete = true;
            if (tree != nullptr) {
                std::string name = tree->name;
                component->behaviour =
                    engine::AssetRef<engine::behaviour::BehaviourTree>(name, std::move(tree));
            }
            object->AddComponent<InjectIntoAIBehavior>();
            container.Instantiator().InjectGameObject(*object);
        }
        object->GetComponent<ActorHealth>()->SetMaxHealth(100);
        actors.emplace_back(object);
        return *object;
    }

    static engine::behaviour::BehaviourTreeComponent& TreeOf(engine::GameObject& enemy) {
        return *enemy.GetComponent<engine::behaviour::BehaviourTreeComponent>();
    }

    // A living damageable of a team with a collider.
    ActorHealth& Target(Team team, const engine::Vector3& at);

    // Frames of the scene (trees, routines, tweens), each followed by the actors' own tick.
    void Tick(int frames, float dt);

    engine::PhysicsWorld physics{scene.GetWorld()};

private:
    void BindRunner(engine::DiContainer& c, const Binder& more);
};

}  // namespace game::ai_test

#pragma once

#include <string>

#include "engine/behaviour/Task.h"
#include "engine/di/Injectable.h"

namespace engine {
class AssetRegistry;
class IInstantiator;
}  // namespace engine

namespace game {

// Hands the enemy over to another tree: it succeeds at once, stops the running tree, and a
// frame later the tree component takes `behavior`, injected, and starts it from its root with
// its own variables. Without `behavior` it is logged once and the tree goes on. The tree is
// named by address and loaded at the switch, so two trees may switch to each other.
class SwitchBehaviorNode final : public engine::behaviour::Action, public engine::IInjectable {
public:
    std::string behavior;

    static void Describe(engine::Schema<SwitchBehaviorNode>& s) {
        s.Base<Action>();
        s.Field("behavior", &SwitchBehaviorNode::behavior);
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::IInstantiator& diContainer, engine::AssetRegistry& assets);

protected:
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    bool warned_ = false;
    engine::IInstantiator* diContainer_ = nullptr;
    engine::AssetRegistry* assets_ = nullptr;
};

// Stretches of a tree in which the enemy must not be hit: each sets the enemy's damageability
// when it starts and succeeds on the same tick.
class TurnOffDamageableNode final : public engine::behaviour::Action {
public:
    static void Describe(engine::Schema<TurnOffDamageableNode>& s) { s.Base<Action>(); }

protected:
    void OnStart() override;
};

class TurnOnDamageableNode final : public engine::behaviour::Action {
public:
    static void Describe(engine::Schema<TurnOnDamageableNode>& s) { s.Base<Action>(); }

protected:
    void OnStart() override;
};

}  // namespace game

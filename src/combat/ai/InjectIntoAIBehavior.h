#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/schema/Schema.h"

namespace engine::behaviour {
class BehaviourTreeComponent;
}  // namespace engine::behaviour

namespace game {

// Hands the project's services to every task of the behaviour tree on its object that takes
// any (the tasks' Construct). It runs at its own injection and whenever a tree asset is set or
// switched (ForceInject).
class InjectIntoAIBehavior final : public ActorComponent {
public:
    static void Describe(engine::Schema<InjectIntoAIBehavior>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::IInstantiator& diContainer);
    void Inject(engine::behaviour::BehaviourTreeComponent& tree);

    // Takes, or adds, the injector on the tree's object and lets it inject the tree; an added
    // one takes its services from `container`.
    static void ForceInject(engine::behaviour::BehaviourTreeComponent& tree,
                            engine::IInstantiator& container);

private:
    engine::IInstantiator* diContainer_ = nullptr;
    engine::behaviour::BehaviourTreeComponent* tree_ = nullptr;
};

}  // namespace game

/*
 * Walks the tasks of a behaviour tree and injects those that accept services. The usual path is
 * InjectFrom, then Construct, which stores the container and handles the tree on the same object;
 * ForceInject repeats the pass for a tree given later.
 */
#include "combat/ai/InjectIntoAIBehavior.h"

#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"

namespace game {

void InjectIntoAIBehavior::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InjectIntoAIBehavior::Construct);
}

void InjectIntoAIBehavior::Construct(engine::IInstantiator& diContainer) {
    diContainer_ = &diContainer;
    tree_ = GetComponent<engine::behaviour::BehaviourTreeComponent>();
    if (tree_ != nullptr) {
        Inject(*tree_);
    }
}

void InjectIntoAIBehavior::Inject(engine::behaviour::BehaviourTreeComponent& tree) {
    engine::behaviour::TreeInstance* instance = tree.Tree();
    // Needs both a container and a tree instance; otherwise the pass does nothing and can be
    // repeated later.
    if (diContainer_ == nullptr || instance == nullptr) {
        return;
    }
    for (const auto& task : instance->Tasks()) {
        // Tasks that do not implement IInjectable are skipped. A second pass injects the same
        // tasks again.
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(task.get())) {
            injectable->InjectFrom(*diContainer_);
        }
    }
}

void InjectIntoAIBehavior::ForceInject(engine::behaviour::BehaviourTreeComponent& tree,
                                       engine::IInstantiator& container) {
    engine::GameObject& object = *tree.gameObject();
    auto* injector = object.GetComponent<InjectIntoAIBehavior>();
    if (injector == nullptr) {
        injector = object.AddComponent<InjectIntoAIBehavior>();
    }
    // An injector that already has a container keeps it, and the argument is then ignored.
    if (injector->diContainer_ == nullptr) {
        injector->diContainer_ = &container;
    }
    injector->Inject(tree);
}

}  // namespace game

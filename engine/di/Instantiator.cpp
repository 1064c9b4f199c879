/*
 * Implements the scene-object half of IInstantiator: prefab copies are injected through the
 * beforeActivation hook, before anything in them wakes.
 */
#include "engine/di/Instantiator.h"

namespace engine {

void IInstantiator::InjectGameObject(GameObject& object) {
    for (IInjectable* injectable : object.GetComponentsInChildren<IInjectable>(true)) {
        injectable->InjectFrom(*this);
    }
}

namespace {

// The caller's hook is moved into the new one and runs second, so it sees injected components. The
// instantiator is held by reference and must outlive the options.
InstantiateOptions InjectingFirst(IInstantiator& instantiator, InstantiateOptions options) {
    options.beforeActivation = [&instantiator,
                                after = std::move(options.beforeActivation)](GameObject& root) {
        instantiator.InjectGameObject(root);
        if (after) {
            after(root);
        }
    };
    return options;
}

}  // namespace

GameObject* IInstantiator::InstantiatePrefab(const Template& source, InstantiateOptions options) {
    // A template belongs to no world, so the target world comes from the container.
    World& world = *static_cast<World*>(
        Resolution().ResolveOne(detail::Dependency::Of<World>(), "the instantiator"));
    return engine::Instantiate(world, source, InjectingFirst(*this, std::move(options)));
}

GameObject* IInstantiator::InstantiatePrefab(const GameObject& original,
                                             InstantiateOptions options) {
    return engine::Instantiate(original, InjectingFirst(*this, std::move(options)));
}

}  // namespace engine

/*
 * Turns an address into a component on a new copy by loading the template and then instantiating
 * it, with null as the result when either step fails.
 */
#include "assets/pools/GeneralFactory.h"

namespace game {

engine::Task<std::shared_ptr<const engine::Template>> GeneralFactory::LoadPrefab(
    std::string path, engine::CancellationToken token) {
    std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadAsync<const engine::Template>(path, IAssets::kCommonCategory, token);
    if (prefab == nullptr) {
        engine::log::Error("GeneralFactory: Prefab by path " + path + " not found");
    }
    co_return prefab;
}

engine::Component* GeneralFactory::Instantiate(const engine::Template& prefab,
                                               const ComponentKind& kind) {
    engine::GameObject* copy = assets_.InstantiateCopy(prefab, {});
    if (copy == nullptr) {
        return nullptr;
    }
    engine::Component* component = kind.find(*copy);
    if (component == nullptr) {
        engine::log::Error("[Assets] " + copy->Name() + " has no " + kind.name + " component");
        // The caller gets only null in this case and could not reach the copy, so it is removed
        // here instead of staying in the world.
        copy->Destroy();
    }
    return component;
}

engine::Task<engine::Component*> GeneralFactory::Create(std::string path, const ComponentKind& kind,
                                                        engine::CancellationToken token) {
    // The shared pointer held in this frame keeps the template alive until the copy has been made.
    const std::shared_ptr<const engine::Template> prefab = co_await LoadPrefab(path, token);
    co_return prefab != nullptr ? Instantiate(*prefab, kind) : nullptr;
}

}  // namespace game

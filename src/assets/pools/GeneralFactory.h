#pragma once

#include <memory>
#include <string>

#include "assets/IAssets.h"
#include "assets/pools/ComponentKind.h"

namespace game {

// Copies of templates loaded by address into "common".
class GeneralFactory {
public:
    explicit GeneralFactory(IAssets& assets) : assets_(assets) {}

    // None, logged, when the address holds no template.
    engine::Task<std::shared_ptr<const engine::Template>> LoadPrefab(
        std::string path, engine::CancellationToken token = {});

    // The kind's component of a new copy; a copy without one is logged and removed.
    engine::Component* Instantiate(const engine::Template& prefab, const ComponentKind& kind);
    engine::Task<engine::Component*> Create(std::string path, const ComponentKind& kind,
                                            engine::CancellationToken token = {});

    template <typename T>
    engine::Task<T*> Create(std::string path, engine::CancellationToken token = {}) {
        engine::Component* copy = co_await Create(std::move(path), ComponentKind::Of<T>(), token);
        co_return dynamic_cast<T*>(copy);
    }

private:
    IAssets& assets_;
};

}  // namespace game

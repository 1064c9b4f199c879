#pragma once

#include <memory>
#include <string>

#include "assets/IAssets.h"

namespace game {

// Copies of templates loaded by address into "common".
class GeneralFactory {
public:
    explicit GeneralFactory(IAssets& assets) : assets_(assets) {}

    // None, logged, when the address holds no template.
    engine::Task<std::shared_ptr<const engine::Template>> LoadPrefab(
        std::string path, engine::CancellationToken token = {});

    template <typename T>
    engine::Task<T*> Create(std::string path, engine::CancellationToken token = {}) {
        const std::shared_ptr<const engine::Template> prefab = co_await LoadPrefab(path, token);
        if (prefab == nullptr) {
            co_return nullptr;
        }
        co_return assets_.Instantiate<T>(*prefab);
    }

private:
    IAssets& assets_;
};

}  // namespace game

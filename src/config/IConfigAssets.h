#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

// What the configuration service needs of the game's asset service: configuration assets by
// address, synchronously and as tasks. A request is kept per address, so repeated loads give
// the same object.
class IConfigAssets {
public:
    virtual ~IConfigAssets() = default;

    // Null (logged) when the asset cannot be loaded or is not of the type.
    virtual std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) = 0;
    // On completion the address joins the release category. Completes with null (logged) when
    // the asset cannot be loaded or is not of the type.
    virtual engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address,
                                                               std::type_index type,
                                                               std::string category,
                                                               engine::CancellationToken token) = 0;

    template <typename T>
    std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(LoadAsset(address, typeid(std::remove_const_t<T>)));
    }
    template <typename T>
    engine::Task<std::shared_ptr<T>> LoadAsync(std::string address, std::string category,
                                               engine::CancellationToken token = {}) {
        std::shared_ptr<void> asset = co_await LoadAssetAsync(
            std::move(address), typeid(std::remove_const_t<T>), std::move(category), token);
        co_return std::static_pointer_cast<T>(std::move(asset));
    }
};

}  // namespace game

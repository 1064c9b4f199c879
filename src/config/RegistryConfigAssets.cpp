/*
 * Forwards both kinds of load to the asset registry and turns a failed asynchronous load into the
 * null that IConfigAssets promises.
 */
#include "config/RegistryConfigAssets.h"

namespace game {

std::shared_ptr<void> RegistryConfigAssets::LoadAsset(std::string_view address,
                                                      std::type_index type) {
    return registry_.Load(address, type);
}

engine::Task<std::shared_ptr<void>> RegistryConfigAssets::LoadAssetAsync(
    std::string address, std::type_index type, std::string /*category*/,
    engine::CancellationToken token) {
    engine::LoadedAsset asset;
    try {
        asset = co_await registry_.LoadAsync(address, token);
    } catch (const engine::AssetLoadError&) {
        co_return nullptr;  // the registry logged why
    }
    // The type is checked only after the wait, because LoadAsync is given just the address.
    co_return registry_.Cast(asset, address, type);
}

}  // namespace game

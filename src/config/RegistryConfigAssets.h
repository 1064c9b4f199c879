#pragma once

#include "config/IConfigAssets.h"
#include "engine/assets/AssetRegistry.h"

namespace game {

// Configuration assets straight from the engine's registry, until the game's asset service
// takes this part. Release categories are not tracked here: configuration stays loaded.
class RegistryConfigAssets final : public IConfigAssets {
public:
    explicit RegistryConfigAssets(engine::AssetRegistry& registry) : registry_(registry) {}

    std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) override;
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address, std::type_index type,
                                                       std::string category,
                                                       engine::CancellationToken token) override;

private:
    engine::AssetRegistry& registry_;
};

}  // namespace game

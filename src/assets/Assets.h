#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetHandle.h"
#include "assets/IAssets.h"
#include "config/IConfigAssets.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game {

// The project-wide asset service over the engine's registry. One handle per key, from the
// first load until a clean-up of a category listing the key, or disposal. A load that fails,
// or that every caller cancelled while it ran, leaves no handle, so the next load retries.
class Assets final : public IAssets, public IConfigAssets, public engine::IDisposable {
public:
    using Deps = engine::Deps<InstantiatorProvider, engine::AssetRegistry>;
    using Contracts = engine::Contracts<IAssets, IConfigAssets, engine::IDisposable>;

    Assets(InstantiatorProvider& instantiatorProvider, engine::AssetRegistry& registry);
    ~Assets() override;
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    using IAssets::GetAssetsAddresses;
    using IAssets::Load;
    using IAssets::LoadAsync;

    // IAssets
    engine::Task<void> Initialize() override;
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const Placement& placement) override;
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override;
    engine::LoadedAsset LoadUntyped(std::string_view key) override;
    std::vector<std::string> GetAssetsAddresses(std::string_view withLabel,
                                                std::optional<std::type_index> type) override;
    void CleanUpCategory(const std::string& category) override;
    bool Contains(std::string_view key) override;

    // IConfigAssets
    std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) override;
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address, std::type_index type,
                                                       std::string category,
                                                       engine::CancellationToken token) override;

    // Releases every handle.
    void Dispose() override;

    // What the service holds, for diagnostics and tests.
    bool HasHandle(std::string_view key) const { return assetRequests_.contains(key); }
    std::vector<std::string> CategoryKeys(std::string_view category) const;

private:
    // The catalog is read at the first need, so blocking loads work before Initialize.
    void EnsureCatalog();
    std::shared_ptr<AssetHandle> TakeOrStart(const std::string& key);
    void ForgetIfFailed(const std::string& key, const std::shared_ptr<AssetHandle>& handle);
    void AddToCategory(const std::string& category, const std::string& key);
    void CleanUp();

    InstantiatorProvider& instantiatorProvider_;
    engine::AssetRegistry& registry_;
    std::map<std::string, std::shared_ptr<AssetHandle>, std::less<>> assetRequests_;
    std::map<std::string, std::vector<std::string>, std::less<>> categories_;
    engine::Task<void> initialization_;
    bool initializing_ = false;
    engine::Lifetime lifetime_;
};

}  // namespace game

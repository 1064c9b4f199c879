#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/FileText.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/schema/References.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/Task.h"

namespace engine {

struct AssetLoadResult {
    LoadedAsset asset;
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
};

// The assets under one data folder, indexed by its catalog. A key is an address or a GUID;
// both lead to the same cached object. Records are read through the type registry by the
// catalog's type name, with their asset references resolved through this registry (a
// reference that does not resolve fails the load). Templates and scene files are handed out
// parsed (engine::Template), text assets as std::string.
//
// Loads are cached per asset until released; a failed or cancelled load caches nothing, so a
// retry loads afresh. Asynchronous loads of one asset share one load and give the same
// object. Loaded objects are plain data and outlive a release. Main thread only; the registry
// must outlive its pending loads.
class AssetRegistry final : public IAssetResolver {
public:
    // catalogFile is relative to dataFolder.
    explicit AssetRegistry(std::filesystem::path dataFolder,
                           std::string catalogFile = "catalog.json",
                           const TypeRegistry* types = nullptr);
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    // Reads the catalog; false (logged) when it is missing or malformed, leaving the registry
    // empty. May be called again to re-read it, which drops every cached asset.
    bool Initialize();
    // The same after the configured latency.
    Task<bool> InitializeAsync();
    bool IsInitialized() const { return initialized_; }
    const AssetCatalog& Catalog() const { return catalog_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    bool Contains(std::string_view key) const { return catalog_.Find(key) != nullptr; }
    // The address of the asset a key names; empty for an unknown key.
    std::string AddressOf(std::string_view key) const;

    // Synchronous load (no latency). Failures are logged and give an empty asset.
    AssetLoadResult TryLoad(std::string_view key);
    LoadedAsset Load(std::string_view key) { return TryLoad(key).asset; }
    // The asset as T; null (logged) when it cannot be loaded or is not a T.
    template <typename T>
    std::shared_ptr<T> Load(std::string_view key) {
        return Typed<T>(Load(key), key);
    }
    // As Load, for a run-time type.
    std::shared_ptr<void> Load(std::string_view key, std::type_index type);

    // Faults with AssetLoadError when the asset cannot be loaded and with
    // OperationCanceledError when the token is cancelled first.
    Task<LoadedAsset> LoadAsync(std::string key, CancellationToken token = {});
    // Completes with null (logged) when the asset is not a T.
    template <typename T>
    Task<std::shared_ptr<T>> LoadAsync(std::string key, CancellationToken token = {}) {
        Task<LoadedAsset> load = LoadAsync(key, std::move(token));
        return Then(load, [this, key = std::move(key)](const LoadedAsset& asset) {
            return Typed<T>(asset, key);
        });
    }

    // Addresses carrying the label, in catalog order; with a type, only assets of that type
    // (or derived from it).
    std::vector<std::string> LabelAddresses(std::string_view label) const;
    std::vector<std::string> LabelAddresses(std::string_view label, std::type_index type) const;
    template <typename T>
    std::vector<std::string> LabelAddresses(std::string_view label) const {
        return LabelAddresses(label, typeid(std::remove_const_t<T>));
    }
    // Every asset of the label (of type T, when given), in catalog order. The synchronous form
    // leaves out assets that fail (logged); the task faults on the first failure.
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadLabel(std::string_view label) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& address : LabelAddresses<T>(label)) {
            if (auto asset = Load<T>(address)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }
    Task<std::vector<LoadedAsset>> LoadLabelAsync(std::string label, CancellationToken token = {});

    // Drops the cached asset; a later load loads afresh. False when it was not loaded.
    bool Release(std::string_view key);
    bool IsLoaded(std::string_view key) const;
    // For a process about to end: the loaded assets are left to the exit (KeepUntilExit), so
    // their holders only drop references; the registry forgets them.
    void KeepLoadedUntilExit();

    // The asset as `type`; null, logged with the key, when it is not one.
    std::shared_ptr<void> Cast(const LoadedAsset& asset, std::string_view key,
                               std::type_index type) const;

    // IAssetResolver: asset references in records, templates and scene files.
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override;
    bool RefusedForItsContent(std::string_view key) override;

    // Test hooks.
    // Asynchronous loads (and InitializeAsync) complete this many frames later.
    void SetLatencyFrames(int frames) { latencyFrames_ = frames < 0 ? 0 : frames; }
    // Every load of the asset a key names fails with the message until cleared.
    void ForceFailure(std::string_view key, std::string message = "forced failure");
    void ClearForcedFailures() { forcedFailures_.clear(); }
    // Loads actually performed (cache hits excluded) and releases, per address.
    int LoadCount(std::string_view key) const;
    int ReleaseCount(std::string_view key) const;
    int TotalLoadCount() const { return totalLoads_; }

private:
    struct Pending;

    const CatalogEntry* Entry(std::string_view key, std::string& error) const;
    // Where the entry's asset is kept in loaded_.
    std::size_t SlotOf(const CatalogEntry& entry) const;
    AssetLoadResult LoadEntry(const CatalogEntry& entry);
    AssetLoadResult ReadEntry(const CatalogEntry& entry);
    AssetLoadResult ReadRecord(const CatalogEntry& entry, std::string_view text);
    AssetLoadResult ReadTree(const CatalogEntry& entry, std::string_view text);
    Task<void> RunSharedLoad(std::string address, std::shared_ptr<Pending> pending);
    std::string TypeName(std::type_index type) const;
    template <typename T>
    std::shared_ptr<T> Typed(const LoadedAsset& asset, std::string_view key) const {
        return std::static_pointer_cast<T>(Cast(asset, key, typeid(std::remove_const_t<T>)));
    }

    std::filesystem::path dataFolder_;
    std::string catalogFile_;
    const TypeRegistry& types_;
    AssetCatalog catalog_;
    bool initialized_ = false;
    // Loaded assets in catalog order, empty while not loaded: a load finds its asset without a
    // search by name.
    std::vector<LoadedAsset> loaded_;
    std::map<std::string, std::shared_ptr<Pending>, std::less<>> pending_;
    std::set<std::string, std::less<>> loading_;            // addresses being read, against cycles
    std::set<std::string, std::less<>> refusedForContent_;  // templates, at their last read
    // A file is read while the ones that refer to it are still held, so each nesting level of
    // reads has a buffer of its own, kept from load to load (a deque keeps them in place).
    std::deque<ReadBuffer> readBuffers_;
    std::size_t readDepth_ = 0;
    int latencyFrames_ = 0;
    std::map<std::string, std::string, std::less<>> forcedFailures_;
    std::map<std::string, int, std::less<>> loadCounts_;
    std::map<std::string, int, std::less<>> releaseCounts_;
    int totalLoads_ = 0;
};

}  // namespace engine

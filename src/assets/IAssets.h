#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "assets/AssetReference.h"
#include "assets/AssetReferencePrefab.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WhenAll.h"

namespace game {

// Where a new copy of a template goes. Without `at` the copy keeps its template's position;
// its world rotation is always set, from Euler degrees.
struct Placement {
    std::optional<engine::Vector3> at;
    engine::Vector3 rotation = engine::Vector3::zero;
    engine::Transform* parent = nullptr;
};

// Asset loading by key, label and reference with release categories, and injected
// instantiation of templates. A load by address is keyed by the address, one by reference by
// the reference's GUID; each key has one load until its category is cleaned up. A loaded
// asset of another type than asked for is returned as none.
class IAssets {
public:
    static constexpr const char* kCommonCategory = "common";

    virtual ~IAssets() = default;

    // Completes when the asset service is ready; boot starts it without waiting.
    virtual engine::Task<void> Initialize() = 0;

    // An injected copy through the current scene's instantiator, named without "(Clone)".
    virtual engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                                const Placement& placement) = 0;
    // Fails with the asset system's error, or as cancelled; on success the key joins the
    // category.
    virtual engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key,
                                                               std::string category,
                                                               engine::CancellationToken) = 0;
    // Blocks until loaded; empty (logged) when the asset cannot be loaded. Joins no category.
    virtual engine::LoadedAsset LoadUntyped(std::string_view key) = 0;
    // The addresses under the label in catalog order, limited to `type` when given.
    virtual std::vector<std::string> GetAssetsAddresses(std::string_view withLabel,
                                                        std::optional<std::type_index> type) = 0;
    // Releases every key the category lists, for every category that lists it.
    virtual void CleanUpCategory(const std::string& category) = 0;
    // True when the catalog has an asset under the key; a cheap check before an optional load.
    virtual bool Contains(std::string_view key) = 0;

    // --- creation ---
    engine::GameObject* Instantiate(const engine::Template& prefab, const engine::Vector3& at,
                                    engine::Transform* parent = nullptr) {
        return InstantiateCopy(prefab, {at, engine::Vector3::zero, parent});
    }
    engine::GameObject* Instantiate(const engine::Template& prefab, const engine::Vector3& at,
                                    const engine::Vector3& rotation,
                                    engine::Transform* parent = nullptr) {
        return InstantiateCopy(prefab, {at, rotation, parent});
    }
    template <typename T>
    T* Instantiate(const engine::Template& prefab) {
        return ComponentOfCopy<T>(InstantiateCopy(prefab, {}));
    }
    template <typename T>
    T* Instantiate(const engine::Template& prefab, const engine::Vector3& at,
                   engine::Transform* parent = nullptr) {
        return ComponentOfCopy<T>(Instantiate(prefab, at, parent));
    }
    template <typename T>
    T* Instantiate(const engine::Template& prefab, const engine::Vector3& at,
                   const engine::Vector3& rotation, engine::Transform* parent = nullptr) {
        return ComponentOfCopy<T>(Instantiate(prefab, at, rotation, parent));
    }

    // --- loads ---
    template <typename TAsset>
    engine::Task<std::shared_ptr<TAsset>> LoadAsync(std::string key,
                                                    std::string category = kCommonCategory,
                                                    engine::CancellationToken token = {}) {
        engine::LoadedAsset asset =
            co_await LoadUntypedAsync(std::move(key), std::move(category), token);
        co_return asset.As<TAsset>();
    }
    template <typename TAsset>
    engine::Task<std::shared_ptr<TAsset>> LoadAsync(const AssetReference& assetReference,
                                                    std::string category = kCommonCategory,
                                                    engine::CancellationToken token = {}) {
        return LoadAsync<TAsset>(assetReference.AssetGUID(), std::move(category), token);
    }
    // Every load starts before any is awaited; results in key order.
    template <typename TAsset>
    engine::Task<std::vector<std::shared_ptr<TAsset>>> LoadAllAsync(
        const std::vector<std::string>& keys) {
        std::vector<engine::Task<std::shared_ptr<TAsset>>> loads;
        loads.reserve(keys.size());
        for (const std::string& key : keys) {
            loads.push_back(LoadAsync<TAsset>(key));
        }
        return engine::WhenAll(std::move(loads));
    }
    template <typename TAsset>
    std::shared_ptr<TAsset> Load(std::string_view key) {
        return LoadUntyped(key).As<TAsset>();
    }

    // --- labels ---
    template <typename T>
    std::vector<std::string> GetAssetsAddresses(std::string_view withLabel) {
        return GetAssetsAddresses(withLabel, typeid(std::remove_const_t<T>));
    }
    engine::Task<std::vector<std::string>> GetAssetsAddressesAsync(
        std::string_view withLabel, std::optional<std::type_index> type = std::nullopt,
        const engine::CancellationToken& token = {}) {
        if (token.IsCancellationRequested()) {
            return engine::Task<std::vector<std::string>>::FromException(
                std::make_exception_ptr(engine::OperationCanceledError()));
        }
        return engine::Task<std::vector<std::string>>::FromResult(
            GetAssetsAddresses(withLabel, type));
    }
    template <typename T>
    engine::Task<std::vector<std::string>> GetAssetsAddressesAsync(std::string_view withLabel) {
        return GetAssetsAddressesAsync(withLabel, typeid(std::remove_const_t<T>));
    }
    // Every asset under the label (whatever its type), loaded one after another.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetAssets(std::string_view withLabel) {
        const std::vector<std::string> addresses = GetAssetsAddresses(withLabel, std::nullopt);
        std::vector<std::shared_ptr<T>> assets(addresses.size());
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            assets[i] = Load<T>(addresses[i]);
        }
        return assets;
    }
    template <typename T>
    engine::Task<std::vector<std::shared_ptr<T>>> GetAssetsAsync(
        std::string withLabel, std::string category = kCommonCategory,
        engine::CancellationToken token = {}) {
        const std::vector<std::string> addresses =
            co_await GetAssetsAddressesAsync(withLabel, std::nullopt, token);
        std::vector<std::shared_ptr<T>> assets(addresses.size());
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            assets[i] = co_await LoadAsync<T>(addresses[i], category, token);
        }
        co_return assets;
    }

    // --- templates that must carry a component ---
    // The loaded template when its root carries a TComponent, otherwise none.
    template <typename TComponent>
    engine::Task<std::shared_ptr<const engine::Template>> LoadPrefabWithComponentAsync(
        std::string key, std::string category = kCommonCategory,
        engine::CancellationToken token = {}) {
        std::shared_ptr<const engine::Template> prefab =
            co_await LoadAsync<const engine::Template>(std::move(key), std::move(category), token);
        if (prefab != nullptr && !TemplateRootCarries<TComponent>(*prefab)) {
            prefab = nullptr;
        }
        co_return prefab;
    }
    template <typename TComponent>
    engine::Task<std::shared_ptr<const engine::Template>> LoadPrefabWithComponentAsync(
        const AssetReferencePrefab<TComponent>& assetReference,
        std::string category = kCommonCategory, engine::CancellationToken token = {}) {
        return LoadPrefabWithComponentAsync<TComponent>(assetReference.AssetGUID(),
                                                        std::move(category), token);
    }

private:
    // A copy without the asked component is of no use to anyone: it is logged and removed.
    template <typename T>
    static T* ComponentOfCopy(engine::GameObject* copy) {
        if (copy == nullptr) {
            return nullptr;
        }
        T* component = copy->GetComponent<T>();
        if (component == nullptr) {
            engine::log::Error("[Assets] " + copy->Name() + " has no " +
                               engine::ShortName(engine::TypeName<T>()) + " component");
            copy->Destroy();
        }
        return component;
    }
};

}  // namespace game

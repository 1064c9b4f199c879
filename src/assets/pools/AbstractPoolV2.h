#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "assets/pools/ComponentKind.h"
#include "assets/pools/GeneralFactory.h"
#include "assets/pools/PoolHolder.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace game {

class Poolable;

// Base of the pools and factories that hand out copies of addressable templates. Copies are
// listed per key: the template's identity (takes by reference and everything populated) or
// the address text (takes by address, whose free copies are marked by Poolable). Returned
// copies wait inactive under one holder object; the pool never destroys a copy.
class AbstractPoolV2 : public engine::IInitializable {
public:
    static constexpr int INITIAL_POOL_SIZE = 0;

    AbstractPoolV2(IAssets& assets, engine::World& world);
    AbstractPoolV2(const AbstractPoolV2&) = delete;
    AbstractPoolV2& operator=(const AbstractPoolV2&) = delete;

    // Starts the warm-up once, without waiting for it.
    void Initialize() override;
    engine::Transform& GetParent() { return holder_.Get(GetName()); }

    bool IsResourcesLoaded = false;

    template <typename T>
    engine::Task<void> Populate(std::string path) {
        return Populate<T>(std::move(path), INITIAL_POOL_SIZE);
    }
    // Registers an empty list per template of the label.
    template <typename T>
    engine::Task<void> PopulateByLabel(std::string label) {
        const std::vector<std::shared_ptr<const engine::Template>> prefabs =
            co_await assets_.GetAssetsAsync<const engine::Template>(label);
        for (const std::shared_ptr<const engine::Template>& prefab : prefabs) {
            if (prefab != nullptr) {
                co_await Populate<T>(prefab, INITIAL_POOL_SIZE);
            }
        }
    }
    // Finishes before it returns.
    template <typename T>
    engine::Task<void> Populate(std::shared_ptr<const engine::Template> prefab,
                                int initialPoolSize) {
        Entry* entry = RegisterOnce(prefab);
        for (int i = 0; entry != nullptr && i < initialPoolSize; ++i) {
            ParkNew(*entry, generalFactory_.Instantiate(*prefab, ComponentKind::Of<T>()));
        }
        return engine::CompletedTask();
    }
    // Copies join the template's list, which serves takes by reference of that template.
    template <typename T>
    engine::Task<void> Populate(std::string path, int initialPoolSize) {
        return PopulateComponent(std::move(path), ComponentKind::Of<T>(), initialPoolSize);
    }
    engine::Task<void> PopulateComponent(std::string path, const ComponentKind& kind,
                                         int initialPoolSize);

    template <typename T>
    engine::Task<T*> Take(AssetReference assetReference) {
        engine::Component* taken =
            co_await TakeComponent(std::move(assetReference), ComponentKind::Of<T>());
        co_return dynamic_cast<T*>(taken);
    }
    template <typename T>
    engine::Task<T*> Take(std::string path, engine::CancellationToken token = {}) {
        engine::Component* taken =
            co_await TakeComponent(std::move(path), ComponentKind::Of<T>(), std::move(token));
        co_return dynamic_cast<T*>(taken);
    }
    // The kind's component of a free copy, or of a new one; none when none can be made.
    engine::Task<engine::Component*> TakeComponent(AssetReference assetReference,
                                                   const ComponentKind& kind);
    engine::Task<engine::Component*> TakeComponent(std::string path, const ComponentKind& kind,
                                                   engine::CancellationToken token = {});

    // Parks the item: inactive, marked free, under the holder. Only copies this pool listed
    // are handed out again.
    template <typename T>
    void Put(T* itemToPool) {
        PutComponent(itemToPool);
    }
    void PutComponent(engine::Component* item);
    // Last to first; the list is emptied.
    template <typename T>
    void Put(std::vector<T*>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            PutComponent(*item);
        }
        items.clear();
    }

protected:
    void HoldIn(engine::Scene& scene) { holder_.SetScene(scene); }
    virtual std::string GetName() const = 0;
    virtual engine::Task<void> LoadResources() = 0;

private:
    struct Entry {
        std::shared_ptr<const engine::Template> prefab;  // keeps its identity key unique
        std::vector<engine::Ref<engine::Component>> items;
    };

    void StartWarmUp();
    static std::string IdentityKey(const engine::Template& prefab);
    // Null when the template already has a list.
    Entry* RegisterOnce(const std::shared_ptr<const engine::Template>& prefab);
    Entry& ListOf(const std::shared_ptr<const engine::Template>& prefab);
    void ParkNew(Entry& entry, engine::Component* copy);
    // The first listed copy that exists and is inactive (and, by address, marked free),
    // activated.
    engine::Component* TakeFree(Entry& entry, bool byAddress);
    // The kind's component on a free copy; none (logged, the copy parked again) without one.
    engine::Component* Found(engine::Component& free, const ComponentKind& kind);
    // On the copy's Poolable, added when it has none.
    static void SetPooled(engine::Component& copy, bool pooled);

    IAssets& assets_;
    GeneralFactory generalFactory_;
    PoolHolder holder_;
    std::map<std::string, Entry, std::less<>> pooledItems_;
};

}  // namespace game

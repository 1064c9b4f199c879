/*
 * Keeps reusable copies of templates in lists, handing out a free copy or making another. One map
 * holds both kinds of list, keyed by the requested address or by the template's identity. Copies
 * stay listed while in use, so putting one back changes only its state, and a take scans for one
 * that is free.
 */
#include "assets/pools/AbstractPoolV2.h"

#include <cstdint>

#include "assets/pools/Poolable.h"

namespace game {

AbstractPoolV2::AbstractPoolV2(IAssets& assets, engine::World& world)
    : assets_(assets), generalFactory_(assets), holder_(world) {}

void AbstractPoolV2::Initialize() {
    if (IsResourcesLoaded) {
        return;
    }
    // Set first, so the warm-up runs at most once even when it fails.
    IsResourcesLoaded = true;
    // Not awaited, so a take that starts the warm-up does not wait for its copies.
    LoadResources().Forget();
}

engine::Task<void> AbstractPoolV2::PopulateComponent(std::string path, const ComponentKind& kind,
                                                     int initialPoolSize) {
    if (pooledItems_.contains(path)) {
        co_return;
    }
    const std::shared_ptr<const engine::Template> prefab =
        co_await generalFactory_.LoadPrefab(path);
    if (prefab == nullptr) {
        co_return;
    }
    Entry& entry = ListOf(prefab);
    // Copies of the template just loaded: going through the address again per copy would
    // only find the same template.
    for (int i = 0; i < initialPoolSize; ++i) {
        engine::Component* copy = generalFactory_.Instantiate(*prefab, kind);
        if (copy == nullptr) {
            // Copies already parked stay: if the third of five fails, the list keeps two.
            co_return;
        }
        ParkNew(entry, copy);
    }
}

engine::Task<engine::Component*> AbstractPoolV2::TakeComponent(AssetReference assetReference,
                                                               const ComponentKind& kind) {
    StartWarmUp();
    const std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadAsync<const engine::Template>(assetReference);
    if (prefab == nullptr) {
        engine::log::Error(GetName() + ": Prefab by reference " + assetReference.AssetGUID() +
                           " not found");
        co_return nullptr;
    }
    // Looked up after the load, so no reference into the map is held while the task is suspended.
    Entry& entry = ListOf(prefab);
    if (engine::Component* free = TakeFree(entry, false)) {
        co_return Found(*free, kind);
    }
    engine::Component* copy = generalFactory_.Instantiate(*prefab, kind);
    if (copy != nullptr) {
        entry.items.emplace_back(copy);
    }
    co_return copy;
}

// With one copy out, a second take of the same path finds it active and makes another, so the list
// grows to two; once either is put back, the next take reuses it.
engine::Task<engine::Component*> AbstractPoolV2::TakeComponent(std::string path,
                                                               const ComponentKind& kind,
                                                               engine::CancellationToken token) {
    StartWarmUp();
    if (const auto listed = pooledItems_.find(path); listed != pooledItems_.end()) {
        if (engine::Component* free = TakeFree(listed->second, true)) {
            co_return Found(*free, kind);
        }
    }
    engine::Component* copy = co_await generalFactory_.Create(path, kind, token);
    if (copy == nullptr) {
        co_return nullptr;
    }
    // Marked as in use from the start, so a user may deactivate the copy without another take by
    // address getting it.
    SetPooled(*copy, false);
    copy->transform()->SetParent(&GetParent(), true);
    pooledItems_[path].items.emplace_back(copy);
    co_return copy;
}

void AbstractPoolV2::StartWarmUp() {
    if (!IsResourcesLoaded) {
        Initialize();
    }
}

// The template's memory address as decimal text, e.g. 0x1000 gives "4096". The entry's shared
// pointer keeps the template alive, so no other template can get the same key while the entry
// exists.
std::string AbstractPoolV2::IdentityKey(const engine::Template& prefab) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(&prefab));
}

// Returns null when the template already has a list, so a caller can tell the first registration
// from a repeat.
AbstractPoolV2::Entry* AbstractPoolV2::RegisterOnce(
    const std::shared_ptr<const engine::Template>& prefab) {
    const auto [entry, added] = pooledItems_.try_emplace(IdentityKey(*prefab));
    if (!added) {
        return nullptr;
    }
    entry->second.prefab = prefab;
    return &entry->second;
}

AbstractPoolV2::Entry& AbstractPoolV2::ListOf(
    const std::shared_ptr<const engine::Template>& prefab) {
    Entry& entry = pooledItems_[IdentityKey(*prefab)];
    entry.prefab = prefab;
    return entry;
}

void AbstractPoolV2::ParkNew(Entry& entry, engine::Component* copy) {
    if (copy == nullptr) {
        return;
    }
    // Parking does not touch the list, so a new copy must be added separately.
    PutComponent(copy);
    entry.items.emplace_back(copy);
}

// Returns the first listed copy that is alive and inactive, and activates it. By address, the copy
// must also be marked as pooled, and the mark is cleared here.
engine::Component* AbstractPoolV2::TakeFree(Entry& entry, bool byAddress) {
    for (const engine::Ref<engine::Component>& listed : entry.items) {
        engine::Component* copy = listed.Get();
        if (copy == nullptr || copy->gameObject()->ActiveSelf()) {
            continue;
        }
        if (byAddress) {
            auto* marker = copy->GetComponent<Poolable>();
            if (marker == nullptr || !marker->IsPooled) {
                continue;
            }
            marker->IsPooled = false;
        }
        copy->gameObject()->SetActive(true);
        return copy;
    }
    return nullptr;
}

engine::Component* AbstractPoolV2::Found(engine::Component& free, const ComponentKind& kind) {
    if (engine::Component* component = kind.find(*free.gameObject())) {
        return component;
    }
    engine::log::Error("[Assets] " + free.gameObject()->Name() + " has no " + kind.name +
                       " component");
    // The take has already activated the copy, so it is parked again before the take returns none.
    PutComponent(&free);
    return nullptr;
}

void AbstractPoolV2::SetPooled(engine::Component& copy, bool pooled) {
    auto* marker = copy.GetComponent<Poolable>();
    if (marker == nullptr) {
        marker = copy.gameObject()->AddComponent<Poolable>();
    }
    marker->IsPooled = pooled;
}

void AbstractPoolV2::PutComponent(engine::Component* item) {
    if (item == nullptr || item->Destroyed()) {
        return;
    }
    SetPooled(*item, true);
    item->gameObject()->SetActive(false);
    item->transform()->SetParent(&GetParent(), true);
}

}  // namespace game

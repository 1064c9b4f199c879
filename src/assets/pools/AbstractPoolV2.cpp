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
    LoadResources().Forget();
}

void AbstractPoolV2::StartWarmUp() {
    if (!IsResourcesLoaded) {
        Initialize();
    }
}

std::string AbstractPoolV2::IdentityKey(const engine::Template& prefab) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(&prefab));
}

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
    PutComponent(copy);
    entry.items.emplace_back(copy);
}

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

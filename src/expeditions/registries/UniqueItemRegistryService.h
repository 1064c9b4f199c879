/*
 * Keeps the registered unique items in one list and tells listeners about changes, raising each
 * event after the list has already been updated.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "expeditions/registries/IUniqueItemRegistryService.h"

namespace game {

class UniqueItemRegistryService final : public IUniqueItemRegistryService {
public:
    using Contracts = engine::Contracts<IUniqueItemRegistryService>;

    const std::vector<engine::Ref<LootUniqueItem>>& UniqueItems() const override {
        return uniqueItems_;
    }
    engine::Event<LootUniqueItem&>& OnUniqueItemRegistered() override { return registered_; }
    engine::Event<LootUniqueItem&>& OnUniqueItemUnRegistered() override { return unregistered_; }
    LootUniqueItem* GetClosestUniqueItemTo(engine::Vector3 position) override;
    // Counts entries, not live items: an entry whose Get() gives null still makes this true, while
    // the closest-item search skips it and may return null.
    bool HasAnyUniqueItem() const override { return !uniqueItems_.empty(); }
    void Register(LootUniqueItem& item) override;
    void Unregister(LootUniqueItem& item) override;

private:
    std::vector<engine::Ref<LootUniqueItem>> uniqueItems_;
    engine::Event<LootUniqueItem&> registered_;
    engine::Event<LootUniqueItem&> unregistered_;
};

}  // namespace game

#pragma once

#include "foundation/contracts/items/IInventoryCollectingTracker.h"

namespace game {

class ISaveDataService;

// A run's gains: harvesting, kills, equipment chests, the loot bonus and debug grants. Each
// counted gain also goes into the unfinished-run record, which restores it after a restart.
class ExpeditionCollectingStrategy final : public IInventoryCollectingStrategy {
public:
    explicit ExpeditionCollectingStrategy(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    bool Counts(std::string_view source) const override;
    void OnResourceCounted(const std::string& key, int amount) override;
    void OnEquipmentCounted(const Equipment& equipment) override;

private:
    ISaveDataService& saveDataService_;
};

}  // namespace game

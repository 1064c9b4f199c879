#pragma once

#include "foundation/contracts/items/IInventoryCollectingTracker.h"

namespace game {

class ITimeService;

// A race's gains: harvesting, the loot bonus and debug grants, and only while the time service
// is online, so offline play cannot climb the race. Nothing is saved here: the race keeps its
// own progress from the totals.
class RaceEventCollectingStrategy final : public IInventoryCollectingStrategy {
public:
    explicit RaceEventCollectingStrategy(const ITimeService& timeService)
        : timeService_(timeService) {}

    bool Counts(std::string_view source) const override;
    void OnResourceCounted(const std::string&, int) override {}
    void OnEquipmentCounted(const Equipment&) override {}

private:
    const ITimeService& timeService_;
};

}  // namespace game

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class IInventoryCollectingTracker;
struct Equipment;

// Resource key and amount, in the order first gained.
using CollectedAmounts = std::vector<std::pair<std::string, int>>;

// What the current run has collected.
class IResourceHandleService {
public:
    virtual ~IResourceHandleService() = default;
    virtual IInventoryCollectingTracker& InventoryCollectingTracker() = 0;
    virtual const std::vector<Equipment>& GetCollectedEquipment() = 0;
    // With the loot bonus applied to gatherable resources while it is active.
    virtual CollectedAmounts GetCollectedResources() = 0;
    // The gatherable resources as tracked, without the bonus.
    virtual CollectedAmounts GetCollectedGatherableResources() = 0;
};

}  // namespace game

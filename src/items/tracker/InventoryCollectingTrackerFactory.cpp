/*
 * Gives each caller a new tracker that owns the passed strategy and refers to the shared
 * inventory, which must outlive it.
 */
#include "items/tracker/InventoryCollectingTrackerFactory.h"

#include "items/tracker/InventoryCollectingTracker.h"

namespace game {

std::unique_ptr<IInventoryCollectingTracker> InventoryCollectingTrackerFactory::Create(
    std::unique_ptr<IInventoryCollectingStrategy> strategy) {
    return std::make_unique<InventoryCollectingTracker>(inventory_, std::move(strategy));
}

}  // namespace game

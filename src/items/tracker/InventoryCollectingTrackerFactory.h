#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"

namespace game {

class IInventory;

// Makes each run's own tracker on the project's inventory; a tracker starts not tracking.
class InventoryCollectingTrackerFactory final : public IInventoryCollectingTrackerFactory {
public:
    using Deps = engine::Deps<IInventory>;
    using Contracts = engine::Contracts<IInventoryCollectingTrackerFactory>;

    explicit InventoryCollectingTrackerFactory(IInventory& inventory) : inventory_(inventory) {}

    std::unique_ptr<IInventoryCollectingTracker> Create(
        std::unique_ptr<IInventoryCollectingStrategy> strategy) override;

private:
    IInventory& inventory_;
};

}  // namespace game

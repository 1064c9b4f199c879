#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "persistence/records/ItemRecords.h"

// The items, inventory and crafting services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct EquipmentRefundFacade final : Placeholder<EquipmentRefundFacade> {};
struct RefundStrategyFactory final : Placeholder<RefundStrategyFactory> {};
using EquipmentRefundInstaller =
    FeatureInstaller<EquipmentRefundFacade, AndSelf<RefundStrategyFactory>>;
// Counts nothing until the run trackers land.
struct InventoryCollectingTrackerFactory final
    : Placeholder<InventoryCollectingTrackerFactory, Serves<IInventoryCollectingTrackerFactory>> {
    struct Tracker final : IInventoryCollectingTracker {
        const std::vector<std::pair<std::string, int>>& CollectedResources() const override {
            return resources;
        }
        int CollectedAmount(const std::string&) const override { return 0; }
        const std::vector<Equipment>& CollectedEquipment() const override { return equipment; }
        void StartTracking() override {}
        void Dispose() override {}
        std::vector<std::pair<std::string, int>> resources;
        std::vector<Equipment> equipment;
    };
    std::unique_ptr<IInventoryCollectingTracker> Create(
        std::unique_ptr<IInventoryCollectingStrategy>) override {
        return std::make_unique<Tracker>();
    }
};

}  // namespace game::pending

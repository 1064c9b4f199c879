#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "persistence/records/ItemRecords.h"

namespace game {

class IInventory;
class Resource;
struct ResourceInfo;

// One run's tally, listening to the inventory while tracking: every equipment gain, and the
// resource gains its strategy counts. Totals only grow until Clear.
class InventoryCollectingTracker final : public IInventoryCollectingTracker {
public:
    InventoryCollectingTracker(IInventory& inventory,
                               std::unique_ptr<IInventoryCollectingStrategy> strategy);
    ~InventoryCollectingTracker() override;

    const std::vector<std::pair<std::string, int>>& CollectedResources() const override {
        return resources_;
    }
    int CollectedAmount(const std::string& key) const override;
    const std::vector<Equipment>& CollectedEquipment() const override { return equipment_; }
    IInventoryCollectingStrategy* Strategy() const { return strategy_.get(); }

    void SetStrategy(std::unique_ptr<IInventoryCollectingStrategy> strategy);
    // Subscribes once, however often it is called.
    void StartTracking() override;
    // Stops listening; the totals stay.
    void PauseTracking();
    void Dispose() override { PauseTracking(); }
    // Empties the totals; tracking goes on as it was.
    void Clear();
    // Restores a resumed run's saved totals without asking the strategy, so nothing is saved
    // twice; keys without a resource and amounts of 0 or less are skipped.
    void Add(const std::vector<ResourceInfo>& resources) override;
    void Add(const std::vector<Equipment>& equipment) override;

    // After each counted resource gain.
    engine::Event<>& OnResourcesUpdated() { return resourcesUpdated_; }

private:
    void OnResourceAdded(Resource& resource, int amount, std::string_view source);
    void OnItemAdded(Equipment& equipment);
    void Count(const std::string& key, int amount);

    IInventory& inventory_;
    std::unique_ptr<IInventoryCollectingStrategy> strategy_;
    bool isTracking_ = false;
    std::vector<std::pair<std::string, int>> resources_;
    std::vector<Equipment> equipment_;
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription itemAdded_;
    engine::Event<> resourcesUpdated_;
};

}  // namespace game

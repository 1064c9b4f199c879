/*
 * Keeps running totals of what an inventory hands out. While tracking, two subscriptions feed it:
 * resource gains pass the strategy before Count adds them, and equipment is copied into a list.
 * Saved totals come in through the Add overloads, which go around the strategy. The inventory is
 * held by reference and must outlive the tracker.
 */
#include "items/tracker/InventoryCollectingTracker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

InventoryCollectingTracker::InventoryCollectingTracker(
    IInventory& inventory, std::unique_ptr<IInventoryCollectingStrategy> strategy)
    : inventory_(inventory), strategy_(std::move(strategy)) {}

// Members are destroyed in reverse order, so the subscriptions end before the totals and the
// strategy that their callbacks use.
InventoryCollectingTracker::~InventoryCollectingTracker() = default;

// A key that was never counted gives 0, the same as a total of 0.
int InventoryCollectingTracker::CollectedAmount(const std::string& key) const {
    const auto found = std::ranges::find_if(
        resources_, [&](const std::pair<std::string, int>& entry) { return entry.first == key; });
    return found != resources_.end() ? found->second : 0;
}

// Replaces the strategy for later gains only; what is already counted stays.
void InventoryCollectingTracker::SetStrategy(
    std::unique_ptr<IInventoryCollectingStrategy> strategy) {
    strategy_ = std::move(strategy);
}

void InventoryCollectingTracker::StartTracking() {
    if (isTracking_) {
        return;
    }
    isTracking_ = true;
    resourceAdded_ =
        engine::ScopedSubscription(inventory_.OnResourceAddedWithSource(),
                                   [this](Resource& resource, int amount, std::string_view source) {
                                       OnResourceAdded(resource, amount, source);
                                   });
    itemAdded_ = engine::ScopedSubscription(
        inventory_.OnAddItem(), [this](Equipment& equipment) { OnItemAdded(equipment); });
}

void InventoryCollectingTracker::PauseTracking() {
    // Clearing the flag lets a later StartTracking subscribe again.
    isTracking_ = false;
    resourceAdded_.Reset();
    itemAdded_.Reset();
}

void InventoryCollectingTracker::Clear() {
    resources_.clear();
    equipment_.clear();
}

// Adds on top of the present totals, so restoring the same list twice counts it twice: a saved 5
// over a total of 3 gives 8, then 13.
void InventoryCollectingTracker::Add(const std::vector<ResourceInfo>& resources) {
    for (const ResourceInfo& info : resources) {
        const std::string key = info.Key.value_or(std::string());
        if (info.Amount <= 0 || inventory_.GetResource(key) == nullptr) {
            engine::log::Error("InventoryCollectingTracker: skipped a saved entry of " +
                               std::to_string(info.Amount) + " \"" + key + "\"");
            continue;
        }
        Count(key, info.Amount);
    }
}

void InventoryCollectingTracker::Add(const std::vector<Equipment>& equipment) {
    equipment_.insert(equipment_.end(), equipment.begin(), equipment.end());
}

void InventoryCollectingTracker::OnResourceAdded(Resource& resource, int amount,
                                                 std::string_view source) {
    // Amounts announced while the inventory is still filling itself are not gains of the run.
    if (inventory_.InitializingResources()) {
        return;
    }
    if (strategy_ == nullptr) {
        engine::log::Error("Resource collecting strategy not set");
        return;
    }
    if (strategy_->Counts(source)) {
        // The total is raised first, so a strategy that reads it back already sees this gain. It
        // is handed the gain itself, not the new total.
        Count(resource.Key(), amount);
        strategy_->OnResourceCounted(resource.Key(), amount);
    }
    resourcesUpdated_.Raise();
}

void InventoryCollectingTracker::OnItemAdded(Equipment& equipment) {
    // Stores a copy, and does so even without a strategy, unlike a resource gain.
    equipment_.push_back(equipment);
    if (strategy_ != nullptr) {
        strategy_->OnEquipmentCounted(equipment);
    }
}

void InventoryCollectingTracker::Count(const std::string& key, int amount) {
    const auto found = std::ranges::find_if(
        resources_, [&](const std::pair<std::string, int>& entry) { return entry.first == key; });
    if (found == resources_.end()) {
        resources_.emplace_back(key, amount);
    } else {
        // Saturating keeps a huge total from wrapping to a negative one: 2147483640 plus 100 stays
        // at 2147483647. Entries keep the order in which their keys were first counted.
        found->second = engine::Mathf::SaturatingAdd(found->second, amount);
    }
}

}  // namespace game

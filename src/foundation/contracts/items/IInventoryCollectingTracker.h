#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct Equipment;
struct ResourceInfo;

// Which gains a tracker counts, and what else each counted gain does.
class IInventoryCollectingStrategy {
public:
    virtual ~IInventoryCollectingStrategy() = default;
    virtual bool Counts(std::string_view source) const = 0;
    virtual void OnResourceCounted(const std::string& key, int amount) = 0;
    virtual void OnEquipmentCounted(const Equipment& equipment) = 0;
};

// The gains of the inventory since tracking started, as its strategy counts them.
class IInventoryCollectingTracker {
public:
    virtual ~IInventoryCollectingTracker() = default;
    // Resource key and amount, in the order first gained.
    virtual const std::vector<std::pair<std::string, int>>& CollectedResources() const = 0;
    // 0 for a resource not gained.
    virtual int CollectedAmount(const std::string& key) const = 0;
    virtual const std::vector<Equipment>& CollectedEquipment() const = 0;
    virtual void StartTracking() = 0;
    // Restores a resumed run's saved totals without counting them as new gains.
    virtual void Add(const std::vector<ResourceInfo>& resources) = 0;
    virtual void Add(const std::vector<Equipment>& equipment) = 0;
    // Stops counting.
    virtual void Dispose() = 0;
};

class IInventoryCollectingTrackerFactory {
public:
    virtual ~IInventoryCollectingTrackerFactory() = default;
    virtual std::unique_ptr<IInventoryCollectingTracker> Create(
        std::unique_ptr<IInventoryCollectingStrategy> strategy) = 0;
};

}  // namespace game

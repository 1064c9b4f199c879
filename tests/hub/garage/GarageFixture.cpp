/*
 * Backs the garage tests with an in-memory stock, recorded analytics and a clock that moves only
 * by hand, joined in one rig. The rig loads its configs and sets the clock before a test body
 * runs. StartedAgo then stocks the price and starts an objective in the past, and Claimed builds
 * on it.
 */
#include "tests/hub/garage/GarageFixture.h"

namespace garage_test {

Stock::~Stock() = default;

Resource* Stock::GetResource(const std::string& key) {
    auto found = held.find(key);
    return found != held.end() ? found->second.get() : nullptr;
}

bool Stock::HaveEnoughResourceAmount(const std::string& key, int amount) {
    const Resource* resource = GetResource(key);
    return resource != nullptr && resource->Amount() >= amount;
}

void Stock::Hold(const std::string& key, int amount) {
    // Puts a new Resource in place of the old one, so subscriptions made on the earlier object do
    // not carry over.
    held[key] = std::make_shared<Resource>(key, amount);
    anyChanged.Raise();
}

int Stock::Amount(const std::string& key) {
    const Resource* resource = GetResource(key);
    return resource != nullptr ? resource->Amount() : 0;
}

Analytics::~Analytics() = default;

void Analytics::SendTimerStarted(std::string_view source, int seconds) {
    timers.push_back(std::string(source) + " " + std::to_string(seconds));
}

void Analytics::SendTruckUpgraded(int level, int gained, int total,
                                  const std::vector<std::pair<std::string, int>>& price) {
    upgrades.push_back({level, gained, total, price});
}

UniqueItems::~UniqueItems() = default;

const UniqueItemTemplate* UniqueItems::GetUniqueItem(const std::string& key) {
    return key == "Wood" && woodIsUnique ? &item : nullptr;
}

GarageRig::GarageRig() {
    configs.service.Load();
    clock.now = engine::DateTime::FromUnixSeconds(1'800'000'000);
}

GarageRig::~GarageRig() = default;

void GarageRig::Pass(int seconds) {
    clock.now = engine::DateTime::FromUnixSeconds(clock.now.ToUnixSeconds() + seconds);
}

void GarageRig::StartedAgo(int l, int o, int secondsAgo) {
    const auto* config = objectives.GetLevelObjectiveConfig(l, o);
    for (const auto& pack : config->requiredResources) {
        // Hold sets an amount instead of adding, so the price goes on top of what is already
        // there.
        stock.Hold(pack.resource.Get()->key, stock.Amount(pack.resource.Get()->key) + pack.amount);
    }
    // With 59, the start is stamped 59 s back and a 60 s objective has 1 s left.
    Pass(-secondsAgo);
    objectives.StartObjective(l, o);
    Pass(secondsAgo);
}

void GarageRig::Claimed(int l, int o) {
    // Longer than the longest configured duration, 300 s.
    StartedAgo(l, o, 10'000);
    ASSERT_TRUE(objectives.TryClaimObjective(l, o));
}

}  // namespace garage_test

/*
 * Implements the stock and equipment doubles and the rig's helpers for moving time, preparing
 * upgrades and counting rewards. The stock makes records on demand from the loaded configs, and
 * the rig fills that stock and shifts the clock to bring the real services into a wanted state.
 */
#include "tests/hub/scavengers/ScavengersRig.h"

#include "config/records/ItemPacks.h"
#include "config/records/ScavengersConfig.h"
#include "persistence/records/Resource.h"

namespace scavengers_test {

Stock::~Stock() = default;

// A key known to the configs gets a stored record of amount 0 on first request, so callers can add
// to it; an unknown key gives null. Amount, by contrast, reads 0 without creating anything.
Resource* Stock::GetResource(const std::string& key) {
    auto found = held.find(key);
    if (found == held.end()) {
        if (configs_.GetResourceBaseConfig(key) == nullptr) {
            return nullptr;
        }
        found = held.emplace(key, std::make_shared<Resource>(key, 0)).first;
    }
    return found->second.get();
}

bool Stock::HaveEnoughResourceAmount(const std::string& key, int amount) {
    return Amount(key) >= amount;
}

std::vector<ResourcePack> Stock::GetRandomScraps(int count) {
    std::vector<ResourcePack> scraps;
    const auto plastic = configs_.GetResourceBaseConfig("Plastic");
    for (int piece = 0; piece < count; ++piece) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>("Plastic", plastic);
        pack.amount = 1;
        scraps.push_back(pack);
    }
    return scraps;
}

// Replaces the record instead of changing it, so a pointer taken earlier from GetResource must not
// be used after this.
void Stock::Hold(const std::string& key, int amount) {
    held[key] = std::make_shared<Resource>(key, amount);
}

int Stock::Amount(const std::string& key) {
    const auto found = held.find(key);
    return found != held.end() ? found->second->Amount() : 0;
}

Workshop::~Workshop() = default;

std::optional<Equipment> Workshop::CreateEquipment(const std::string& configId,
                                                   const QualityGrade& quality, int upgradeLevel,
                                                   const std::optional<std::string>& id) {
    // The argument of value_or is evaluated even when an id is given, so the counter rises on each
    // call: one call with an id, then one without, yields "made-2".
    return Equipment(id.value_or("made-" + std::to_string(++made)), configId, quality, true,
                     upgradeLevel);
}

Zones::~Zones() = default;
Unlocks::~Unlocks() = default;

ScavengersRig::ScavengersRig() {
    configs.service.Load();
    clock.now = engine::DateTime::FromUnixSeconds(1'800'000'000);
    SetItemFind(100.0F);
}

ScavengersRig::~ScavengersRig() = default;

void ScavengersRig::Pass(std::int64_t seconds) {
    clock.now = engine::DateTime::FromUnixSeconds(clock.now.ToUnixSeconds() + seconds);
}

void ScavengersRig::SetItemFind(float itemFind) {
    player.stats.stats[PlayerStatTypeId::ItemFind] = itemFind;
}

// Steps the clock back, starts the task there and returns to the present, so the service stores a
// start time in the past. A failed ASSERT leaves this helper but not the calling test.
void ScavengersRig::StartedAgo(int level, int task, int secondsAgo) {
    const ScavengersLevelConfig* config = upgrades.GetConfig(level);
    ASSERT_NE(config, nullptr);
    for (const ResourcePack& pack :
         config->upgrades.at(static_cast<std::size_t>(task)).requirements) {
        const std::string& key = pack.resource.Get()->key;
        // Adds to what is held, so amounts set earlier by the test survive as the surplus.
        stock.Hold(key, stock.Amount(key) + pack.amount);
    }
    Pass(-secondsAgo);
    upgrades.StartUpgrade(level, task);
    Pass(secondsAgo);
    ASSERT_TRUE(upgrades.IsUpgradeInProgress(level, task));
}

// Sums matching packs and skips other kinds and packs without a resource: Wood 3, an equipment
// pack and Wood 4 give 7.
int ScavengersRig::AmountOf(const ItemPacks& packs, const std::string& key) const {
    int amount = 0;
    for (const auto& pack : packs) {
        const auto* resource = dynamic_cast<const ResourcePack*>(pack.get());
        if (resource != nullptr && resource->resource.Get() != nullptr &&
            resource->resource.Get()->key == key) {
            amount += resource->amount;
        }
    }
    return amount;
}

int ScavengersRig::EquipmentCount(const ItemPacks& packs) const {
    int count = 0;
    for (const auto& pack : packs) {
        count += dynamic_cast<const EquipmentPack*>(pack.get()) != nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace scavengers_test

/*
 * Adds up one resource's demand from four kinds of goal in 64-bit arithmetic and subtracts the
 * stock once at the end. Every goal passes its packs through CountPacks, which takes the amounts
 * asked for directly and calls TradeShare for the trades that yield each pack's resource. Trades
 * are followed one level deep: what a trade asks for is not looked up as a reward in turn. No
 * result is kept, so each call reads the services again.
 */
#include "economy/converters/ConvertersInfo.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "config/records/GarageConfig.h"
#include "config/records/ResourcePack.h"
#include "config/records/ScavengersConfig.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/hub/IRepairableRegistry.h"
#include "foundation/contracts/hub/IScavengersLevel.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "world/map/MapChunk.h"

namespace game {

namespace {

// The null tests come first because either pointer of an entry may be unset; such an entry counts
// for nothing.
bool CountsForRepair(const RegisteredRepairable& entry) {
    return entry.building != nullptr && !entry.building->IsAssembled() && entry.chunk != nullptr &&
           entry.chunk->IsChunkUnlocked();
}

}  // namespace

ConvertersInfo::ConvertersInfo(IRepairableRegistry& repairables, IInventory& inventory,
                               IHarvestToolUpgrade& harvestToolUpgrade,
                               IGarageObjectivesService& garage, IScavengersLevel& scavengers,
                               ITradeService& trades)
    : repairables_(repairables),
      inventory_(inventory),
      harvestToolUpgrade_(harvestToolUpgrade),
      garage_(garage),
      scavengers_(scavengers),
      trades_(trades) {}

int ConvertersInfo::SumCurrentConvertersRequirements(const std::string& resourceKey) {
    const WeaponUpgradeConfig* nextTool = harvestToolUpgrade_.GetUpgradeToNextLevel();
    const CarLevelObjectivesConfig* garageObjective = garage_.GetCurrentObjectiveConfig();
    const Resource* held = inventory_.GetResource(resourceKey);
    // With repairs asking 30, the tool 20, no garage objective, scavengers 10 and 45 held, the
    // result is 15; with 80 held it is -20. A missing upgrade, objective or stock entry counts as
    // 0.
    const std::int64_t needed =
        RepairsNeed(resourceKey) +
        (nextTool != nullptr ? CountPacks(nextTool->upgradeResources, resourceKey) : 0) +
        (garageObjective != nullptr ? CountPacks(garageObjective->requiredResources, resourceKey)
                                    : 0) +
        ScavengersNeed(resourceKey) - (held != nullptr ? held->Amount() : 0);
    // Clamp before narrowing, so a sum outside the int range stops at its end instead of changing
    // value in the cast.
    return static_cast<int>(std::clamp<std::int64_t>(needed, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

template <typename Packs>
std::int64_t ConvertersInfo::CountPacks(const Packs& packs, const std::string& key) {
    std::int64_t need = 0;
    for (const auto& pack : packs) {
        const std::string packKey = ResourceKeyOf(pack.resource);
        // A trade's price is added once per pack and does not grow with the pack's amount: a pack
        // of 4 whose resource is paid for by a trade asking 10 of the key adds 10.
        need += (packKey == key ? pack.amount : 0) + TradeShare(packKey, key);
    }
    return need;
}

std::int64_t ConvertersInfo::TradeShare(const std::string& rewardKey, const std::string& key) {
    std::vector<TradeData> trades;
    if (rewardKey.empty() || !trades_.TryGetTradesWithResourceReward(rewardKey, trades)) {
        return 0;
    }
    std::int64_t share = 0;
    for (const TradeData& trade : trades) {
        const auto& packs = trade.tradeOffer.requiredResourcePacks;
        // A slot may be empty, so has_value is tested before the pack is read. Only the first
        // matching pack of a trade counts, while separate trades add up: two asking 10 and 15 give
        // 25.
        const auto first = std::find_if(packs.begin(), packs.end(), [&key](const auto& pack) {
            return pack.has_value() && ResourceKeyOf(pack->resource) == key;
        });
        if (first != packs.end()) {
            share += (*first)->amount;
        }
    }
    return share;
}

std::int64_t ConvertersInfo::RepairsNeed(const std::string& key) {
    std::int64_t need = 0;
    for (const RegisteredRepairable& entry : repairables_.RegisteredRepairables()) {
        if (CountsForRepair(entry)) {
            need += CountPacks(entry.building->RequiredItems(), key);
        }
    }
    return need;
}

std::int64_t ConvertersInfo::ScavengersNeed(const std::string& key) {
    const ScavengersLevelConfig* level = scavengers_.CurrentLevelConfig();
    std::int64_t need = 0;
    if (level != nullptr) {
        for (const ScavengerUpgrade& upgrade : level->upgrades) {
            need += CountPacks(upgrade.requirements, key);
        }
    }
    return need;
}

}  // namespace game

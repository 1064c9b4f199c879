#pragma once

#include <cstdint>
#include <string>

#include "economy/converters/IConvertersInfo.h"
#include "engine/di/Declarations.h"

namespace game {

class IGarageObjectivesService;
class IHarvestToolUpgrade;
class IInventory;
class IRepairableRegistry;
class IScavengersLevel;
class ITradeService;

// Sums what the hub's open goals still ask of a resource: the unassembled buildings of unlocked
// chunks, the next tool upgrade, the current garage objective and the scavengers' current level,
// each pack also counting the listed trades that would pay for its resource. Holds no state.
class ConvertersInfo final : public IConvertersInfo {
public:
    using Deps = engine::Deps<IRepairableRegistry, IInventory, IHarvestToolUpgrade,
                              IGarageObjectivesService, IScavengersLevel, ITradeService>;
    using Contracts = engine::Contracts<IConvertersInfo>;

    ConvertersInfo(IRepairableRegistry& repairables, IInventory& inventory,
                   IHarvestToolUpgrade& harvestToolUpgrade, IGarageObjectivesService& garage,
                   IScavengersLevel& scavengers, ITradeService& trades);

    // Clamped to the int range; negative when more is held than needed.
    int SumCurrentConvertersRequirements(const std::string& resourceKey) override;

private:
    // Each pack's own amount when it is of the key, plus its resource's trade share.
    template <typename Packs>
    std::int64_t CountPacks(const Packs& packs, const std::string& key);
    std::int64_t TradeShare(const std::string& rewardKey, const std::string& key);
    std::int64_t RepairsNeed(const std::string& key);
    std::int64_t ScavengersNeed(const std::string& key);

    IRepairableRegistry& repairables_;
    IInventory& inventory_;
    IHarvestToolUpgrade& harvestToolUpgrade_;
    IGarageObjectivesService& garage_;
    IScavengersLevel& scavengers_;
    ITradeService& trades_;
};

}  // namespace game

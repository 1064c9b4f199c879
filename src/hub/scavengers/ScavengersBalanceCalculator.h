/*
 * Declares the scavenger calculator that callers reach through IScavengersBalanceCalculator. The
 * container builds it from the services named in Deps, and the public calculations share two
 * private helpers, one for the balance and one for the coin base.
 */
#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"

namespace game {

class IConfigsService;
class IPlayerCoreFacade;
class IScavengersUpgradesService;
class IZonesFacade;
class ScavengersBalance;

// Stateless: every call reads the current balance, the levels and the player afresh. Float
// results become integers by saturating truncation toward zero.
class ScavengersBalanceCalculator final : public IScavengersBalanceCalculator {
public:
    using Deps =
        engine::Deps<IConfigsService, IZonesFacade, IScavengersUpgradesService, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IScavengersBalanceCalculator>;

    // The parameters follow the order of the Deps list; change the two together.
    ScavengersBalanceCalculator(IConfigsService& configsService, IZonesFacade& zonesFacade,
                                IScavengersUpgradesService& upgrades,
                                IPlayerCoreFacade& playerCore);
    ~ScavengersBalanceCalculator() override;

    int CalculateCoinsReward() override;
    float CalculatePerkBoosterChance() override;
    int CalculateTotalItemFind() override;
    int CalculateResourceRewardAmount(const std::string& resourceKey, bool isFocused) override;
    int CalculateAllPossibleResourceRewardAmount(const std::string& focusedResourceKey) override;
    int CalculateGasRequirement() override;
    int GetItemFindIncreaseForLevel(int levelIndex) override;
    int CalculateIdleScrapLoot(int secondsPassed) override;
    int CalculateIdleCoinsLootPerHour() override;
    int GetScavengersUpgradeItemFind() override;
    int CalculateIdleCoinsLoot(int secondsPassed) override;

private:
    const ScavengersBalance& Balance();
    // Half of a run's coins, and also the base of the idle coins, so a change here moves both.
    int CoinBase();

    // The four services are borrowed and must outlive the calculator.
    IConfigsService& configsService_;
    IZonesFacade& zonesFacade_;
    IScavengersUpgradesService& upgrades_;
    IPlayerCoreFacade& playerCore_;
    // The one member that changes after construction; it affects logging and no result.
    bool zeroCoinDivisorLogged_ = false;
};

}  // namespace game

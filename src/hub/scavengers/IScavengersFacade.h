#pragma once

namespace game {

class IScavengersUpgradesService;
class IScavengersLootService;
class IScavengersBalanceCalculator;
class IScavengersIdleLootService;
class IScavengersStateService;
class IScavengersOffersService;
class ScavengersBalance;

// The scavengers feature as its dialog, sequences, toasts and rewards reach it.
class IScavengersFacade {
public:
    virtual ~IScavengersFacade();
    virtual IScavengersUpgradesService& Upgrades() = 0;
    virtual IScavengersLootService& Loot() = 0;
    virtual IScavengersBalanceCalculator& Calculator() = 0;
    virtual IScavengersIdleLootService& IdleLoot() = 0;
    // The current remote balance.
    virtual const ScavengersBalance& Balance() = 0;
    virtual IScavengersStateService& State() = 0;
    virtual IScavengersOffersService& Offers() = 0;
};

}  // namespace game

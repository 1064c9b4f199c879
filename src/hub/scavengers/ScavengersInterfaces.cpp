/*
 * Gives the seven scavenger interfaces their destructors, each defined once for the whole program.
 */
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersOffersService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"

namespace game {

// Every implementing class's destructor calls its interface's destructor, so each needs a
// definition even with nothing to release.
IScavengersBalanceCalculator::~IScavengersBalanceCalculator() = default;
IScavengersFacade::~IScavengersFacade() = default;
IScavengersIdleLootService::~IScavengersIdleLootService() = default;
IScavengersLootService::~IScavengersLootService() = default;
IScavengersOffersService::~IScavengersOffersService() = default;
IScavengersStateService::~IScavengersStateService() = default;
IScavengersUpgradesService::~IScavengersUpgradesService() = default;

}  // namespace game

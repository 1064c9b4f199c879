/*
 * Builds and sends the started, failed and completed events of a nest run. The payloads build on
 * each other: the failed one starts from the started one and adds what was collected, and the
 * completed one starts from the failed one and adds revives and piggy bank figures. Since the
 * figures come from the run's saved state and sending depends on the active flag, events have to
 * be sent before the run is closed.
 */
#include "nests/core/ZombieNestsAnalyticsService.h"

#include <string>

#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/ZombieNestAnalyticsData.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/records/ItemConversions.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ResourceInfo.h"
#include "persistence/records/ZombieNestsData.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"

namespace game {

void ZombieNestsAnalyticsService::FillStarted(ZombieNestStartedData& data) {
    // The facade stores the seed by casting an int to unsigned, so this cast gives back the number
    // it was started with, a negative custom seed included.
    data.Seed = static_cast<int>(saves_.GetCurrentSeed());
    // Set before the required power below, which is computed from it.
    data.Level = saves_.GetCurrentLevel();
    data.PlayerCombatPower = playerCalculator_.GetTotalCombatPower();
    // Cut, not rounded: 445.9 is sent as 445.
    data.RequiredCombatPower =
        static_cast<int>(calculator_.CalculateCombatPowerRequirement(data.Level));
    data.ToolLevel = toolUpgrade_.GetToolLevel();
    const Equipment* weapon = player_.Equipment().GetEquippedWeapon();
    data.EquippedWeapon =
        Extensions::ToEquipmentAnalyticsData(weapon, [](const Equipment&) { return true; });
}

// Also fills the completed event, which is passed here as failed data.
void ZombieNestsAnalyticsService::FillFailed(ZombieNestFailedData& data) {
    FillStarted(data);
    data.CollectedMutagen = globalProgress_.GetCurrentNestCollectedMutagen();
    for (const ResourceInfo& resource : saves_.GetCollectedResources()) {
        // A resource without a key still gets an entry, so its amount is not lost.
        data.CollectedResources.emplace_back(resource.Key.value_or(""), resource.Amount);
    }
}

void ZombieNestsAnalyticsService::SendNestStarted() {
    if (!globalProgress_.IsNestsActive()) {
        return;
    }
    ZombieNestStartedData data;
    FillStarted(data);
    analytics_.SendZombieNestStarted(data);
}

void ZombieNestsAnalyticsService::SendNestFailed() {
    if (!globalProgress_.IsNestsActive()) {
        return;
    }
    ZombieNestFailedData data;
    FillFailed(data);
    analytics_.SendZombieNestFailed(data);
}

void ZombieNestsAnalyticsService::SendNestCompleted() {
    if (!globalProgress_.IsNestsActive()) {
        return;
    }
    ZombieNestCompletedData data;
    FillFailed(data);
    data.Revives = saves_.GetReviveAmount();
    data.FullPiggyBanks = piggyBank_.GetFullPiggyBanksAmount();
    const std::vector<ZombieNestsPiggyBankData>& banks = piggyBank_.GetPiggyBanks();
    // back() needs a non-empty list; GetPiggyBanks provides for that by initializing an empty one
    // first.
    const ZombieNestsPiggyBankData& last = banks.back();
    // Collected amount and capacity joined by a colon: 120 of 500 is sent as 120:500.
    data.LastPiggyBankProgress = std::to_string(last.collectedMutagen) + ":" +
                                 std::to_string(piggyBank_.GetCapacity(last.number));
    analytics_.SendZombieNestCompleted(data);
}

}  // namespace game

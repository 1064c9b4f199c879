/*
 * Plays two runs on one save folder and moves the stored upgrade's start back between them, so the
 * second can claim it without waiting.
 */
#include "tests/app/CampPastToolUpgrade.h"

#include <gtest/gtest.h>

#include "foundation/utils/TimeHelper.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/support/CampObjectivesRuns.h"

namespace app_test {

void StartUpgradeEarlier(const SaveFolder& save, double seconds) {
    auto inventory = save.StoredRecord<game::InventorySaveData>();
    // Guards front() below, which is undefined on an empty list.
    ASSERT_EQ(inventory.weaponUpgrades.size(), 1U);
    game::ActionData& upgrade = *inventory.weaponUpgrades.front().actionData;
    game::TimeHelper& time = game::Helper::Time();
    upgrade.startTime = time.ToFormattedDateTime(
        time.GetParsedDateTime(upgrade.startTime.value_or("")).AddSeconds(-seconds));
    save.StoreRecord(inventory);
}

void PlayCampPastTheToolUpgrade(const SaveFolder& save) {
    using namespace camp_runs;
    save.StoreSave("CampBeforeGarageDoor");
    const RunResult repair = RunAshcamp(save, kRepairFrames, {}, kRepairScript);
    ASSERT_EQ(repair.exitCode, 0) << repair.log;
    // The repair run's stepped clock can stamp the start up to kRepairFrames / 60 seconds ahead of
    // the wall clock, so the shift covers that lead too, plus one second.
    ASSERT_NO_FATAL_FAILURE(
        StartUpgradeEarlier(save, kUpgradeSeconds + kRepairFrames / 60.0 + 1.0));
    const RunResult claim = RunAshcamp(save, kClaimFrames, {}, kClaimScript);
    ASSERT_EQ(claim.exitCode, 0) << claim.log;
}

}  // namespace app_test

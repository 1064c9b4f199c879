#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/CampPastToolUpgrade.h"
#include "tests/support/CampObjectivesRuns.h"
#include "tests/support/HarvestRuns.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using app_test::StartUpgradeEarlier;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

using camp_runs::kClaimFrames;
using camp_runs::kClaimScript;
using camp_runs::kDoorObjective;
using camp_runs::kGarageDoor;
using camp_runs::kQuietFrames;
using camp_runs::kRepairFrames;
using camp_runs::kRepairScript;
using camp_runs::kToolObjective;
using camp_runs::kUpgradeSeconds;
constexpr const char* kRepair = "Repair the garage door 0/1";
constexpr const char* kUpgrade = "Upgrade the tool to level 2 1/2";

int Wood(const game::InventorySaveData& inventory) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == "Wood") {
            return entry.Amount;
        }
    }
    return 0;
}

const game::RepairableBuildingData* Building(const game::MapSaveData& map, const std::string& id) {
    const auto found =
        std::find_if(map.repairableBuildingsData.begin(), map.repairableBuildingsData.end(),
                     [&id](const auto& entry) { return entry.buildingId == id; });
    return found != map.repairableBuildingsData.end() ? &*found : nullptr;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The first run from the car: wood pile C fills the door's last Wood, the repair dialog's taps
// place 10 and assemble the door, the claim completes it and the tool objective follows; two
// more piles pay for the camp upgrade, which is still running when the run ends.
TEST(CampObjectivesRun, ThreeRunsLeadFromTheGarageDoorThroughTheToolUpgradeToAQuietCamp) {
    SaveFolder save;
    save.StoreSave("CampBeforeGarageDoor");

    const RunResult run = RunAshcamp(save, kRepairFrames, {}, kRepairScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.harvested,
                ::testing::ElementsAre("WoodPile C (health 45)", "WoodPile B (health 45)",
                                       "WoodPile A (health 45)"));
    const std::string repairMissing = std::string(kRepair) + ", Wood missing 1";
    const std::string repairTicked = std::string(kRepair) + ", Wood done";
    const std::string upgradeMissing = std::string(kUpgrade) + ", Wood missing 10";
    const std::string upgradeTicked = std::string(kUpgrade) + ", Wood done";
    const auto at = [&run](const std::string& line) {
        return std::find(run.objectives.begin(), run.objectives.end(), line) -
               run.objectives.begin();
    };
    EXPECT_THAT(run.objectives,
                IsSupersetOf({repairMissing, repairTicked, upgradeMissing, upgradeTicked}));
    EXPECT_LT(at(repairMissing), at(repairTicked));
    EXPECT_LT(at(repairTicked), at(upgradeMissing));
    EXPECT_LT(at(upgradeMissing), at(upgradeTicked));
    EXPECT_THAT(run.taps, ::testing::ElementsAre(
                              "UI/Dialogs/FeatureUnlockDialog/CloseButton",
                              "UI/Dialogs/UniqueItemRepairDialog/Content/Scaled/Items/Row/Fix",
                              "UI/Dialogs/UniqueItemRepairDialog/Content/Action",
                              "UI/Dialogs/ClaimDialog/Claim",
                              "UI/Dialogs/ToolUpgradeDialog/PanelHolder/Upgrade/UpgradeButton"));
    EXPECT_THAT(run.fight, Contains("dialog: FadeDialog opened")) << "the garage cinematic";
    // The expeditions are locked: the travel panel's map button forces their unlock dialog,
    // and the plain one it replaces forces nothing.
    EXPECT_THAT(run.fight, Contains("dialog: FeatureUnlockDialog opened").Times(1));
    // The tutorial zone's level, behind this save, goes out first; the door's is the second.
    EXPECT_EQ(Occurrences(run.log, "Level Event Completed: 1"), 1) << run.log;
    EXPECT_EQ(Occurrences(run.log, "Level Event Completed: 2"), 1);
    EXPECT_LT(run.log.find("Level Event Completed: 1"), run.log.find("Level Event Completed: 2"));
    EXPECT_EQ(Occurrences(run.log, "Level Event Completed: 3"), 0);

    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives,
                Contains(kDoorObjective).Times(1));
    const game::RepairableBuildingData* door =
        Building(harvest_runs::CampHub(progress), kGarageDoor);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->actionData);
    EXPECT_TRUE(door->actionData->isCompleted);
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Wood(inventory), 9 + 3 * 6 - 10 - 15) << "three piles of 6, the door, the camp";
    ASSERT_EQ(inventory.weaponUpgrades.size(), 1U) << "the camp upgrade runs";
    ASSERT_TRUE(inventory.weaponUpgrades.front().actionData);
    EXPECT_FALSE(inventory.weaponUpgrades.front().actionData->isCompleted);
    ASSERT_FALSE(inventory.weaponUpgrades.front().actionData->startTime.value_or("").empty());
    ASSERT_EQ(inventory.weapons.size(), 1U);
    EXPECT_EQ(inventory.weapons.front().level, 1);
    EXPECT_THAT(run.log, ::testing::Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(run.unlockedChunks, ::testing::IsEmpty());

    // Two minutes later the door is done from the start and the tool objective's camp waits
    // for its claim, which raises the tool to level 2, completes the objective and opens the
    // Workshop; the panel moves on to the camp's next objective.
    ASSERT_NO_FATAL_FAILURE(
        StartUpgradeEarlier(save, kUpgradeSeconds + kRepairFrames / 60.0 + 1.0));
    const RunResult claimed = RunAshcamp(save, kClaimFrames, {}, kClaimScript);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    ASSERT_FALSE(claimed.objectives.empty());
    EXPECT_THAT(claimed.objectives, ::testing::Each(::testing::Not(HasSubstr("Repair"))))
        << "the door's objective is done at construction";
    EXPECT_THAT(claimed.objectives, Contains(HasSubstr(kUpgrade)));
    EXPECT_THAT(claimed.objectives, Contains(HasSubstr("Upgrade the tool to level 2 2/2")));
    EXPECT_THAT(claimed.objectives.back(), Not(HasSubstr("Upgrade the tool")))
        << "the tool's objective is done";
    EXPECT_THAT(claimed.fight, Contains("dialog: WeaponUpgradedNotificationDialog opened"));
    EXPECT_EQ(Occurrences(claimed.log, "Level Event Completed: 3"), 1) << claimed.log;
    EXPECT_EQ(Occurrences(claimed.log, "Level Event Completed: 2"), 0);
    EXPECT_EQ(Occurrences(claimed.log, "Level Event Completed: 1"), 0);
    EXPECT_THAT(claimed.unlockedChunks, ::testing::ElementsAre("Workshop"));

    // Afterwards the panel never shows the door or the tool again and nothing unlocks again.
    const RunResult quiet = RunAshcamp(save, kQuietFrames);

    ASSERT_EQ(quiet.exitCode, 0) << quiet.log;
    EXPECT_THAT(quiet.objectives, ::testing::Each(Not(HasSubstr("Upgrade the tool"))));
    EXPECT_THAT(quiet.objectives, ::testing::Each(Not(HasSubstr("Repair"))));
    EXPECT_THAT(quiet.unlockedChunks, ::testing::IsEmpty());
    EXPECT_THAT(quiet.log, ::testing::Not(HasSubstr("Level Event Completed")));
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(harvest_runs::CampHub(kept).completedObjectives, Contains(kDoorObjective).Times(1));
    EXPECT_THAT(harvest_runs::CampHub(kept).completedObjectives, Contains(kToolObjective).Times(1));
    const game::RepairableBuildingData* keptDoor =
        Building(harvest_runs::CampHub(kept), kGarageDoor);
    ASSERT_NE(keptDoor, nullptr);
    ASSERT_TRUE(keptDoor->actionData);
    EXPECT_TRUE(keptDoor->actionData->isCompleted);
    // The zone's, the door's and the tool's levels are out; the scrap car's and the yard's wait
    // for theirs.
    ASSERT_EQ(kept.levelEvents.size(), 5U);
    for (const game::LevelEvent& event : kept.levelEvents) {
        const bool out = event.index < 3;
        EXPECT_EQ(event.completed, out) << "level event " << event.index + 1;
        EXPECT_EQ(event.sent, out) << "level event " << event.index + 1;
    }
    const auto upgraded = save.StoredRecord<game::InventorySaveData>();
    EXPECT_TRUE(upgraded.weaponUpgrades.empty());
    ASSERT_EQ(upgraded.weapons.size(), 1U);
    EXPECT_EQ(upgraded.weapons.front().level, 2);
}

}  // namespace

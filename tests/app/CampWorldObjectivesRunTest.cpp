#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/CampPastToolUpgrade.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kGatherWood = "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6";
constexpr const char* kBreakScrapCar = "d142e005-b0a6-4394-a99f-3cc34d3d2d11";
constexpr const char* kHoldYard = "d2698a0e-77d7-4504-b616-dd8727d606d2";
constexpr int kWorldFrames = 6000;
const std::filesystem::path kWorldScript =
    ASHCAMP_SOURCE_DIR "/tests/data/input/CampWorldObjectives.input";

// The Pistol the yard's waves call for, worn, as the camp's gun pickup leaves it.
void WearThePistol(const SaveFolder& save) {
    const std::string key = game::InventorySaveData::Type().Key();
    const std::optional<std::string> stored = save.StoredText(key);
    ASSERT_TRUE(stored);
    nlohmann::json inventory = nlohmann::json::parse(*stored);
    inventory["inventoryItems"].push_back({{"ID", "gun-1"},
                                           {"configId", "80b66b6c-018a-4360-8d91-4834701c8ed4"},
                                           {"quality", {{"quality", 7}}},
                                           {"upgradeLevel", 30}});
    inventory["playerEquipmentData"]["equippedCombatWeaponItem"] = "gun-1";
    save.StoreText(key, inventory.dump());
}

const std::vector<std::string>& CampCompleted(const game::GameSaveDataV2& progress) {
    static const std::vector<std::string> none;
    const game::MapSaveData* map = progress.mapsData.Find(game::MapType::CampHub);
    return map != nullptr ? map->completedObjectives : none;
}

int HeldAmount(const game::InventorySaveData& inventory, const std::string& key) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

// Past the tool upgrade the camp asks for 20 Wood, the scrap car and the yard. The script
// breaks the workshop's three wood piles (2 held before, 6 each), walks down to the scrap car
// the new tool breaks, then holds the yard's defend zone through its waves; a second start
// finds the three done.
TEST(CampWorldObjectivesRun, GathersWoodBreaksTheScrapCarAndHoldsTheYardForGood) {
    SaveFolder save;
    ASSERT_NO_FATAL_FAILURE(app_test::PlayCampPastTheToolUpgrade(save));
    ASSERT_NO_FATAL_FAILURE(WearThePistol(save));

    const RunResult run = RunAshcamp(save, kWorldFrames, {}, kWorldScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(
        run.harvested,
        ::testing::ElementsAre("WorkshopWoodPile C (health 40)", "WorkshopWoodPile B (health 40)",
                               "WorkshopWoodPile A (health 40)", "ScrapCar (health 60)"));
    const auto at = [&run](const std::string& line) {
        return std::find(run.objectives.begin(), run.objectives.end(), line) -
               run.objectives.begin();
    };
    const std::vector<std::string> steps = {
        "Gather wood 2/20",        "Gather wood 19/20", "Break the scrap car 0/1, Level 2",
        "Break the scrap car 1/1", "Hold the yard 0/1", "Hold the yard 1/1"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_THAT(run.objectives, Contains(steps[i])) << ::testing::PrintToString(run.objectives);
        if (i > 0) {
            EXPECT_LT(at(steps[i - 1]), at(steps[i])) << steps[i];
        }
    }
    EXPECT_THAT(run.fight, Contains(HasSubstr("died"))) << "the yard's waves came and fell";
    EXPECT_THAT(run.fight, Not(Contains(HasSubstr("player: died"))));

    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    for (const char* guid : {kGatherWood, kBreakScrapCar, kHoldYard}) {
        EXPECT_THAT(CampCompleted(progress), Contains(guid).Times(1)) << guid;
    }
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(HeldAmount(inventory, "Wood"), 20);
    EXPECT_EQ(HeldAmount(inventory, "Metal"), 6) << "the scrap car's two stages";

    // The next start: the three are done at construction and never shown again.
    const RunResult again = RunAshcamp(save, 600);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    for (const std::string& shown : again.objectives) {
        EXPECT_THAT(shown, Not(HasSubstr("Gather wood")));
        EXPECT_THAT(shown, Not(HasSubstr("Break the scrap car")));
        EXPECT_THAT(shown, Not(HasSubstr("Hold the yard")));
    }
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    for (const char* guid : {kGatherWood, kBreakScrapCar, kHoldYard}) {
        EXPECT_THAT(CampCompleted(kept), Contains(guid).Times(1)) << guid;
    }
}

}  // namespace

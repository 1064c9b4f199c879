#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
constexpr const char* kHunt = "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e";
// The hunt's holes in the yard, north, east and south, in digging order.
constexpr std::array<const char*, 3> kHoles = {"271d83f1-e4b2-400c-b5c1-82d6ce755f8c",
                                               "19c35151-3dcf-4455-b1bf-ff3223cb5ddf",
                                               "fc0c92f1-8c78-48c9-a3c5-fb0b9fc78361"};
constexpr const char* kTreasureSource = "metal_detector_find";
constexpr int kWorldFrames = 6000;
constexpr int kAgainFrames = 800;
const std::filesystem::path kWorldScript =
    ASHCAMP_SOURCE_DIR "/tests/data/input/CampWorldObjectives.input";
const std::filesystem::path kHolesDugScript =
    ASHCAMP_SOURCE_DIR "/tests/data/input/CampYardHolesDug.input";
constexpr const char* kFirstHolePopup =
    "UI/Dialogs/WorldSpaceDialog/DefaultBaseModularPopup(Clone)[2]/PrimaryButton";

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

// The grants of a run from the source, as "<key> <amount>".
std::vector<std::string> LootFrom(const RunResult& run, const std::string& source) {
    std::vector<std::string> granted;
    const std::string from = " from " + source;
    for (const std::string& line : run.loot) {
        if (line.ends_with(from)) {
            granted.push_back(line.substr(0, line.size() - from.size()));
        }
    }
    return granted;
}

// What a run granted of the resource, from any source.
int Granted(const RunResult& run, const std::string& key) {
    int total = 0;
    for (const std::string& line : run.loot) {
        if (line.starts_with(key + " ")) {
            total += std::stoi(line.substr(key.size() + 1));
        }
    }
    return total;
}

int HeldAmount(const game::InventorySaveData& inventory, const std::string& key) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

// Past the tool upgrade the camp asks for 20 Wood, the scrap car, the yard and then the yard's
// treasure. The script breaks the workshop's three wood piles (2 held before, 6 each), walks
// down to the scrap car the new tool breaks, holds the yard's defend zone through its waves,
// then walks the detector to the hunt's three holes and digs each from its popup. A second
// start finds the four done, the holes' loot kept, and no hole to dig where the first was.
TEST(CampWorldObjectivesRun, GathersBreaksHoldsTheYardAndDigsItsTreasureForGood) {
    SaveFolder save;
    ASSERT_NO_FATAL_FAILURE(app_test::PlayCampPastTheToolUpgrade(save));
    ASSERT_NO_FATAL_FAILURE(WearThePistol(save));
    const int coinsBefore =
        HeldAmount(save.StoredRecord<game::InventorySaveData>(), "currency_coins");
    // The replayed runs may pass wood on their way; this run's own comes on top.
    const int woodBefore = HeldAmount(save.StoredRecord<game::InventorySaveData>(), "Wood");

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
    const std::vector<std::string> steps = {"Gather wood 2/20",
                                            "Gather wood 19/20",
                                            "Break the scrap car 0/1, Level 2",
                                            "Break the scrap car 1/1",
                                            "Hold the yard 0/1",
                                            "Hold the yard 1/1",
                                            "Dig up the treasure in the yard 0/1",
                                            "Dig up the treasure in the yard 1/1"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_THAT(run.objectives, Contains(steps[i])) << ::testing::PrintToString(run.objectives);
        if (i > 0) {
            EXPECT_LT(at(steps[i - 1]), at(steps[i])) << steps[i];
        }
    }
    EXPECT_THAT(run.fight, Contains(HasSubstr("died"))) << "the yard's waves came and fell";
    EXPECT_THAT(run.fight, Not(Contains(HasSubstr("player: died"))));
    // The detector on the HUD leads to each hole, all its bars lit on the way, and goes with
    // the last dig.
    ASSERT_FALSE(run.detector.empty()) << "the detector was never shown";
    EXPECT_EQ(std::count_if(run.detector.begin(), run.detector.end(),
                            [](const std::string& shown) { return shown.starts_with("5 bars"); }),
              3)
        << ::testing::PrintToString(run.detector);
    EXPECT_EQ(run.detector.back(), "hidden");
    EXPECT_EQ(run.taps.size(), 3U) << "one dig from each hole's popup";

    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    for (const char* guid : {kGatherWood, kBreakScrapCar, kHoldYard, kHunt}) {
        EXPECT_THAT(CampCompleted(progress), Contains(guid).Times(1)) << guid;
    }
    for (const char* hole : kHoles) {
        const std::string checkpoint = std::string("MetalDetector_") + kHunt + "_" + hole;
        EXPECT_THAT(progress.completedCheckpoints, Contains(checkpoint).Times(1)) << checkpoint;
    }
    // The scrap car's fall ends the story's fourth level, the yard held its fifth.
    EXPECT_LT(run.log.find("Level Event Completed: 4"), run.log.find("Level Event Completed: 5"));
    EXPECT_NE(run.log.find("Level Event Completed: 5"), std::string::npos);
    ASSERT_EQ(progress.levelEvents.size(), 5U);
    for (const game::LevelEvent& level : progress.levelEvents) {
        EXPECT_TRUE(level.completed && level.sent) << "level " << level.index + 1;
    }
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(HeldAmount(inventory, "Wood"), woodBefore + 20 + 25)
        << "the gathered wood and the first hole's";
    EXPECT_EQ(HeldAmount(inventory, "Metal"), 6 + 10)
        << "the scrap car's two stages and the second hole's";
    const std::string coin = "currency_coins 10";
    EXPECT_THAT(LootFrom(run, kTreasureSource),
                ::testing::UnorderedElementsAre("Wood 10", "Wood 10", "Wood 5", "Metal 10", coin,
                                                coin, coin, coin, coin));
    // The fallen zombies drop coins too.
    const int coinsOfKills = Granted(run, "currency_coins") - 50;
    EXPECT_EQ(HeldAmount(inventory, "currency_coins"), coinsBefore + 50 + coinsOfKills)
        << "the third hole's";

    // The next start: the four are done at construction and never shown again, and the yard
    // holds no hole to dig where the first one was.
    const RunResult again =
        RunAshcamp(save, kAgainFrames, {}, kHolesDugScript,
                   {{std::string("tap: no active UI element at \"") + kFirstHolePopup + "\"",
                     "the hunt is done, so no hole offers its popup"}});

    ASSERT_EQ(again.exitCode, 0) << again.log;
    for (const std::string& shown : again.objectives) {
        EXPECT_THAT(shown, Not(HasSubstr("Gather wood")));
        EXPECT_THAT(shown, Not(HasSubstr("Break the scrap car")));
        EXPECT_THAT(shown, Not(HasSubstr("Hold the yard")));
        EXPECT_THAT(shown, Not(HasSubstr("Dig up the treasure")));
    }
    EXPECT_THAT(again.detector, ::testing::IsEmpty());
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    for (const char* guid : {kGatherWood, kBreakScrapCar, kHoldYard, kHunt}) {
        EXPECT_THAT(CampCompleted(kept), Contains(guid).Times(1)) << guid;
    }
    EXPECT_EQ(kept.completedCheckpoints, progress.completedCheckpoints);
    const auto keptInventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_THAT(LootFrom(again, kTreasureSource), ::testing::IsEmpty());
    for (const char* key : {"Wood", "Metal", "currency_coins"}) {
        EXPECT_EQ(HeldAmount(keptInventory, key), HeldAmount(inventory, key) + Granted(again, key))
            << key;
    }
}

}  // namespace

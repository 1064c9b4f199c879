/*
 * Runs the whole save migration on stored documents of older forms and checks the records, the log
 * lines and what is left in the settings. Each test makes a MigrationRig and stores its documents
 * before Migrate, since a record has to be there when the steps look for it, and then reads the
 * outcome back. MigrateLines gives the log of the steps in order, which shows which ones had
 * something to report. Several tests run Migrate twice, because a second run must not add progress
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <numeric>

#include "MigrationRig.h"
#include "engine/core/Log.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"

namespace game::migration_test {
namespace {

using ::testing::Contains;

constexpr const char* SCISSORS_LIFT = "a05a9fef-f4d3-4bd4-9683-17c66e33b072";

// Keeps the entries that carry the migration tag, in logging order, and cuts off all text up to
// the end of the tag. Entries without it are skipped.
std::vector<std::string> MigrateLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        const auto tag = entry.message.find("[Migrate]</color></b> ");
        if (tag != std::string::npos) {
            // The tag text is 9 + 8 + 4 characters and a space, 22 in all; change the number
            // together with the searched text.
            lines.push_back(entry.message.substr(tag + 22));
        }
    }
    return lines;
}

// Returns the first entry with that key, or nullptr when there is none. An entry without a key
// matches nothing. The pointer leads into the vector, so it holds only until the vector changes or
// its record is gone.
const ResourceInfo* Find(const std::vector<ResourceInfo>& resources, const std::string& key) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&key](const ResourceInfo& entry) { return entry.Key == key; });
    return found == resources.end() ? nullptr : &*found;
}

// All four first-form documents are stored together, so the list of log lines below also fixes the
// order of the steps: the main record is split into inventory and trades only after it has become
// a GameSaveDataV2.
TEST(SaveMigrationTest, AnInstallationOfTheFirstFormIsConvertedWithoutLosingProgress) {
    MigrationRig rig;
    rig.Store("BossSaveData", "BossSaveData.json");
    rig.Store("MerchantData", "MerchantData.json");
    rig.Store("ChallengesSaveData", "ChallengesSaveData.json");
    rig.Store("GameSaveData", "GameSaveData.json");
    rig.nests.completedLevels = 2;
    engine::LogCapture log;

    rig.migration->Migrate();

    EXPECT_EQ(MigrateLines(log), (std::vector<std::string>{
                                     "Moved BossSaveData to ExpeditionsSaveData",
                                     "Moved MerchantData to ShopSaveData",
                                     "Converted challenges to V2",
                                     "GameSaveData converted to GameSaveDataV2",
                                     "Converted GameSaveDataV2 to InventorySaveData",
                                     "Moved Trades data from GameSaveDataV2 to TradesSaveData",
                                     "Converted random scrap resource into real random scrap",
                                     "Converted Resource Conversion Action Data to Converter Data",
                                 }));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "failed"));
    for (const char* legacy : {"BossSaveData", "MerchantData", "GameSaveData"}) {
        EXPECT_FALSE(rig.Stored(legacy)) << legacy;
    }

    const auto expeditions = rig.Load<ExpeditionsSaveData>();
    EXPECT_EQ(expeditions->lastTicketResetTime, 1700000000);
    ASSERT_EQ(expeditions->bossStatistics.size(), 1u);
    EXPECT_EQ(expeditions->bossStatistics[0].killsCount, 4);
    EXPECT_EQ(expeditions->grantedLimitedRewards.size(), 1u);
    const auto shop = rig.Load<ShopSaveData>();
    EXPECT_EQ(shop->merchantCurrentVersion, 3);
    EXPECT_TRUE(shop->merchantIsNew);
    ASSERT_EQ(shop->merchantOfferData.size(), 1u);

    // Checked in the settings first, as loading alone would not prove that the record was written.
    ASSERT_TRUE(rig.Stored("ChallengesSaveDataV2"));
    const auto challenges = rig.Load<ChallengesSaveDataV2>();
    ASSERT_TRUE(challenges->dailyChallenges && challenges->weeklyChallenges);
    EXPECT_EQ(challenges->dailyChallenges->currentChallenges,
              std::vector<std::string>{"daily-kill"});
    EXPECT_EQ(challenges->dailyChallenges->resetDays, 1);
    EXPECT_EQ(challenges->weeklyChallenges->resetDays, 7);
    EXPECT_EQ(challenges->weeklyChallenges->collectedExperience, 120);
    EXPECT_EQ(challenges->weeklyChallenges->createdTimeUnix, 1700000200);
    EXPECT_EQ(challenges->lastLoginTime, 1700000200);

    const auto main = rig.Load<GameSaveDataV2>();
    EXPECT_EQ(main->completedTutorials,
              std::vector<std::string>{std::string(GameSaveDataV2::BREAKING_RESOURCE_TUTORIAL)});
    EXPECT_EQ(main->lastWeaponLevelInfoChecked, 2);
    const MapSaveData& tutorial = main->mapsData.At(MapType::TutorialZone);
    EXPECT_EQ(tutorial.completedObjectives, std::vector<std::string>{"tutorial-objective-1"});
    EXPECT_EQ(tutorial.destroyedObjects, std::vector<std::string>{"crate-1"});
    EXPECT_TRUE(tutorial.rateUpPopupShowed);
    ASSERT_EQ(tutorial.repairableBuildingsData.size(), 1u);
    const RepairableBuildingData& bike = tutorial.repairableBuildingsData[0];
    EXPECT_EQ(bike.buildingId, "c0a34af9-3045-470a-9e37-e4b4922e385f");
    EXPECT_TRUE(bike.isInProgress);
    ASSERT_TRUE(bike.actionData);
    EXPECT_EQ(bike.actionData->buildingId, "c0a34af9-3045-470a-9e37-e4b4922e385f");
    EXPECT_EQ(bike.actionData->startTime, "2024/03/01 09:00:00");
    ASSERT_EQ(bike.placedResources.size(), 1u);
    // The three flags record that a part has left the main record, and the fields below show that
    // nothing was left behind to be moved a second time.
    EXPECT_TRUE(main->inventoryConverted && main->tradesConverted && main->convertersConverted);
    EXPECT_FALSE(main->collectedResources);
    EXPECT_FALSE(main->weapons);
    EXPECT_TRUE(main->resourceConversionData.empty());
    ASSERT_EQ(main->convertersData.size(), 1u);
    EXPECT_EQ(main->convertersData[0].identifier, "Wood");
    EXPECT_EQ(main->convertersData[0].amount, 4);
    EXPECT_EQ(main->convertersData[0].startTimeUnix,
              engine::DateTime::FromUnixSeconds(1709287200).ToUnixSeconds());  // 2024-03-01 10:00

    const auto inventory = rig.Load<InventorySaveData>();
    ASSERT_EQ(inventory->weapons.size(), 1u);
    EXPECT_EQ(inventory->weapons[0].level, 3);
    EXPECT_EQ(inventory->currentWeaponId, "tool_axe");
    EXPECT_FALSE(Find(inventory->collectedResources, "material_scrap_random"));
    ASSERT_TRUE(Find(inventory->collectedResources, "Wood"));
    EXPECT_EQ(Find(inventory->collectedResources, "Wood")->Amount, 40);
    // Which kinds of scrap come out is left to chance, so the test adds up all amounts under the
    // prefix and compares only the total of 3.
    int scrap = 0;
    for (const auto& entry : inventory->collectedResources) {
        // rfind with position 0 tests for a prefix; the check of Key before it keeps an entry
        // without a key from being dereferenced.
        scrap += entry.Key && entry.Key->rfind("material_scrap_", 0) == 0 ? entry.Amount : 0;
    }
    EXPECT_EQ(scrap, 3);
    ASSERT_TRUE(Find(inventory->collectedResources, "Mutagen"));
    EXPECT_EQ(Find(inventory->collectedResources, "Mutagen")->Amount, 10 + 20);

    // A second run finds nothing left to convert.
    log.Clear();
    // The converter line is logged even on a run with nothing to convert, so it is the one line
    // expected here; the count of 1 below shows that no converter was added.
    rig.migration->Migrate();
    EXPECT_EQ(
        MigrateLines(log),
        std::vector<std::string>{"Converted Resource Conversion Action Data to Converter Data"});
    EXPECT_EQ(rig.Load<GameSaveDataV2>()->convertersData.size(), 1u);
}

// The document already has the second form, so no line about GameSaveData being converted appears;
// the steps fill in or move what this older state of it still has to catch up on.
TEST(SaveMigrationTest, AnOlderSecondFormIsCompletedInPlace) {
    MigrationRig rig;
    rig.Store("GameSaveDataV2", "GameSaveDataV2.older.json");
    rig.Store("ShopSaveData", "ShopSaveData.retired-offer.json");
    rig.objectives.completed = {"94d06d22-bc90-4eb0-b42d-40c3c596e8be",
                                "3126a450-71f2-4494-a5c8-ad56c7fd136b",
                                "5e329464-74ef-4f4e-99e3-f401f035a2aa"};
    // Read by the camp hub radio step, which clears the weapon upgrades in this run; left unset,
    // the fake would answer 1.
    rig.tool.level = [] { return 20; };
    engine::LogCapture log;

    rig.migration->Migrate();

    // Reading the main record already gave every map type an entry.
    EXPECT_EQ(MigrateLines(log),
              (std::vector<std::string>{
                  "Converted GameSaveDataV2 to InventorySaveData",
                  "Moved Trades data from GameSaveDataV2 to TradesSaveData",
                  "Copied CampHub map data to Airport map data",
                  "Removed old combat power offer from purchase data.",
                  "Cleared weapon upgrades due to conflict with Camp Hub radio upgrade.",
                  "Converted Resource Conversion Action Data to Converter Data",
              }));
    const auto main = rig.Load<GameSaveDataV2>();
    // The airport took copies of the camp hub's lists, the lift's last entry decided for all.
    MapSaveData& airport = main->mapsData.At(MapType::AirportHub);
    MapSaveData& camp = main->mapsData.At(MapType::CampHub);
    EXPECT_EQ(airport.completedObjectives, camp.completedObjectives);
    EXPECT_EQ(airport.openedChests, std::vector<std::string>{"camp-chest"});
    ASSERT_EQ(airport.repairableBuildingsData.size(), 2u);
    for (const MapType mapType :
         {MapType::CampHub, MapType::AirportHub, MapType::WendriksIslandHub}) {
        const auto& lift = main->mapsData.At(mapType).repairableBuildingsData[0];
        EXPECT_EQ(lift.buildingId, SCISSORS_LIFT);
        EXPECT_TRUE(lift.actionData->isCompleted) << EnumText(mapType);
    }
    // Changes the airport's building and then looks at the camp's: the copy must be deep, or the
    // Wood added here would show up in both.
    airport.repairableBuildingsData[1].placedResources.emplace_back("Wood", 1, false);
    EXPECT_TRUE(camp.repairableBuildingsData[1].placedResources.empty());

    const auto shop = rig.Load<ShopSaveData>();
    ASSERT_EQ(shop->purchases.size(), 2u);
    EXPECT_EQ(shop->purchases[0].purchaseCount, 1);  // the earlier one stays
    EXPECT_EQ(shop->purchases[1].guid, "no_ads");
    EXPECT_TRUE(shop->limitedOffers.empty());

    const auto inventory = rig.Load<InventorySaveData>();
    EXPECT_TRUE(inventory->weaponUpgrades.empty());
    ASSERT_EQ(inventory->weapons.size(), 1u);
    EXPECT_EQ(Find(inventory->collectedResources, "Wood")->Amount, 12);
    // completedLevels is still 0, so no nest level pays mutagen, yet the entry itself must exist
    // with an amount of 0.
    EXPECT_EQ(Find(inventory->collectedResources, "Mutagen")->Amount, 0);
    ASSERT_EQ(rig.Load<TradesSaveData>()->tradesInProgress.size(), 1u);
    EXPECT_TRUE(main->tradesInProgress.empty());
    EXPECT_TRUE(main->produceInProgress.empty());
    ASSERT_EQ(main->convertersData.size(), 1u);
    EXPECT_EQ(main->convertersData[0].identifier, "CrudeOil");
    EXPECT_EQ(main->convertersData[0].amount, 0);
    EXPECT_EQ(rig.checkpoints.completed, std::vector<std::string>{"FIRST_TIME_USED_CONVERTER"});
}

// A load before migration writes the newer main record beside a first-form one (as a start
// without a connection did): the old progress still arrives, and what the newer holds stays.
struct BesideCase {
    const char* name;
    std::function<void(MigrationRig&)> storeNewer;
    int wood;
    // The level expected after the merge: 3 is what the first form gives alone, and 20 shows that
    // it does not replace a higher level.
    int axeLevel;
    // A lower bound, not the exact value: the merged playtime may be more than the newer record's,
    // but not less.
    std::int64_t playtime;
};

// Found by gtest through the namespace of the type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const BesideCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstFormBesideNewer : public ::testing::TestWithParam<BesideCase> {};

TEST_P(FirstFormBesideNewer, IsStillConvertedIntoTheStoredRecords) {
    const BesideCase& c = GetParam();
    MigrationRig rig;
    c.storeNewer(rig);
    rig.Store("GameSaveData", "GameSaveData.json");
    engine::LogCapture log;

    rig.migration->Migrate();

    EXPECT_THAT(MigrateLines(log), Contains("GameSaveData converted to GameSaveDataV2"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(rig.Stored("GameSaveData"));
    const auto main = rig.Load<GameSaveDataV2>();
    EXPECT_GE(main->actualPlaytime, c.playtime);
    // Contains instead of equality: entries the newer record already had may stand beside the ones
    // brought over.
    EXPECT_THAT(main->completedTutorials,
                Contains(std::string(GameSaveDataV2::BREAKING_RESOURCE_TUTORIAL)));
    const MapSaveData& tutorial = main->mapsData.At(MapType::TutorialZone);
    EXPECT_THAT(tutorial.completedObjectives, Contains("tutorial-objective-1"));
    EXPECT_THAT(tutorial.destroyedObjects, Contains("crate-1"));
    ASSERT_EQ(tutorial.repairableBuildingsData.size(), 1u);
    EXPECT_TRUE(tutorial.repairableBuildingsData[0].isInProgress);
    EXPECT_TRUE(std::any_of(main->convertersData.begin(), main->convertersData.end(),
                            [](const ConverterData& job) { return job.identifier == "Wood"; }));
    const auto inventory = rig.Load<InventorySaveData>();
    ASSERT_TRUE(Find(inventory->collectedResources, "Wood"));
    EXPECT_EQ(Find(inventory->collectedResources, "Wood")->Amount, c.wood);
    const auto axe =
        std::find_if(inventory->weapons.begin(), inventory->weapons.end(),
                     [](const WeaponSaveData& weapon) { return weapon.id == "tool_axe"; });
    ASSERT_NE(axe, inventory->weapons.end());
    EXPECT_EQ(axe->level, c.axeLevel);

    // Converted once: a second run adds nothing again.
    rig.migration->Migrate();
    // If the first form were added again, 45 Wood would turn into 85 and 52 into 92.
    EXPECT_EQ(Find(rig.Load<InventorySaveData>()->collectedResources, "Wood")->Amount, c.wood);
}

// The expected Wood is the sum of both sides: 5 + 40 = 45 for the new game and 12 + 40 = 52 for
// the older second form. The last argument names the cases, and gtest accepts only letters, digits
// and underscores there, so name must have no spaces.
INSTANTIATE_TEST_SUITE_P(
    SaveMigrationTest, FirstFormBesideNewer,
    ::testing::Values(
        // The new game the first load began: 5 Wood gathered and an objective of its own.
        BesideCase{"NewGameRecords",
                   [](MigrationRig& rig) {
                       const auto main = rig.Load<GameSaveDataV2>();
                       main->actualPlaytime = 300;
                       main->mapsData.At(MapType::TutorialZone)
                           .completedObjectives.emplace_back("new-game-objective");
                       // Written has to come back, or the settings would not hold the changed
                       // record beside the first form when the migration starts.
                       ASSERT_EQ(rig.saves.service->SaveData(main), SaveOutcome::Written);
                       const auto inventory = rig.Load<InventorySaveData>();
                       inventory->collectedResources.emplace_back("Wood", 5, true);
                       ASSERT_EQ(rig.saves.service->SaveData(inventory), SaveOutcome::Written);
                   },
                   45, 3, 300},
        // Its resources still in the main record, moved to the inventory after the conversion.
        BesideCase{
            "AnOlderSecondForm",
            [](MigrationRig& rig) { rig.Store("GameSaveDataV2", "GameSaveDataV2.older.json"); }, 52,
            20, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// A first-form document that does not read is neither converted from defaults nor deleted,
// with or without a newer main record beside it.
TEST(SaveMigrationTest, AFirstFormRecordThatDoesNotReadIsKeptAndNamed) {
    for (const bool newerBeside : {false, true}) {
        SCOPED_TRACE(newerBeside ? "beside a newer main record" : "alone");
        MigrationRig rig;
        // Cut off in the middle of the Amount, so it starts like a real document but is not valid
        // JSON.
        const std::string damaged = R"({"resources": [{"Key": "Wood", "Amount": )";
        ASSERT_TRUE(rig.settings.SetString("GameSaveData", damaged).Ok());
        if (newerBeside) {
            rig.Store("GameSaveDataV2", "GameSaveDataV2.older.json");
        }
        engine::LogCapture log;

        rig.migration->Migrate();

        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "ConvertGameSaveDataToV2MigrationStep failed: the stored "
                                 "GameSaveData could not be read and is kept as it is"));
        EXPECT_EQ(rig.settings.GetString("GameSaveData", ""), damaged);
        // With the newer record its 5000 seconds must survive; alone, the playtime must stay below
        // that, since no progress may be made up from a damaged document.
        EXPECT_EQ(rig.Load<GameSaveDataV2>()->actualPlaytime >= 5000, newerBeside);
        // The steps after it still ran.
        EXPECT_THAT(MigrateLines(log),
                    Contains("Converted Resource Conversion Action Data to Converter Data"));
    }
}

// Converting a first-form installation writes and deletes many documents; all of it lands in
// one transaction, so the run costs one sync and a crash cannot leave it half done.
TEST(SaveMigrationTest, TheWholeRunIsStoredInOneTransaction) {
    MigrationRig rig;
    rig.Store("BossSaveData", "BossSaveData.json");
    rig.Store("MerchantData", "MerchantData.json");
    rig.Store("GameSaveData", "GameSaveData.json");
    // Taken after the three Store calls, so that only commits made by Migrate count.
    const int before = rig.settings.CommitCount();

    rig.migration->Migrate();

    EXPECT_EQ(rig.settings.CommitCount(), before + 1);
    EXPECT_FALSE(rig.Stored("GameSaveData"));
    EXPECT_TRUE(rig.Stored("GameSaveDataV2"));
    EXPECT_TRUE(rig.Stored("ExpeditionsSaveData"));
}

// The camp's first deal with the trader was recorded under an id of its own before it became
// the trader's unlock: such a save keeps the step done and unlocks the trader, once.
TEST(SaveMigrationTest, AFirstTradeRecordedUnderItsOldIdUnlocksTheTraderOnce) {
    constexpr const char* kOldFirstTrade = "97382a0f-c6b5-4838-aeee-0c5c1bf1c33a";
    constexpr const char* kTraderUnlocked = "d8f07483-0fc5-499d-b901-7e8633e9d0ed";
    for (const bool traded : {true, false}) {
        SCOPED_TRACE(traded ? "traded" : "not traded yet");
        MigrationRig rig;
        // The quotes are part of the value: it becomes the one element of the JSON array below, or
        // leaves the array empty.
        const std::string done = traded ? std::string("\"") + kOldFirstTrade + "\"" : "";
        // mapsData is stored as two parallel arrays, keys[0] belonging to values[0]; key 0 is the
        // entry read back below as MapType::CampHub.
        ASSERT_TRUE(rig.settings
                        .SetString("GameSaveDataV2", R"({"mapsData":{"keys":[0],"values":[)"
                                                     R"({"completedObjectives":[)" +
                                                         done + "]}]}}")
                        .Ok());

        // Run twice, because the old id stays in the list and the second run meets it again; the
        // unlock must not be added a second time.
        rig.migration->Migrate();
        rig.migration->Migrate();

        const std::vector<std::string>& camp =
            rig.Load<GameSaveDataV2>()->mapsData.At(MapType::CampHub).completedObjectives;
        // The unlock is counted, not just looked for, so 2 would fail; without a recorded trade
        // neither id may appear.
        EXPECT_EQ(std::count(camp.begin(), camp.end(), kTraderUnlocked), traded ? 1 : 0);
        EXPECT_EQ(std::count(camp.begin(), camp.end(), kOldFirstTrade), traded ? 1 : 0);
    }
}

// The tutorial zone's level is the story's first; the camp once numbered its own from 1. A list
// the camp sized that way keeps the numbers it sent and forgets its unsent completions (the camp
// marks them again by the new numbers), and a save past the zone gets the zone's level
// completed, to be sent before the camp's first. Lists of the one numbering stay as they are.
TEST(SaveMigrationTest, StoryLevelsOfOlderSavesFollowTheTutorialZonesLevel) {
    struct Case {
        const char* name;
        int completedLevel;
        std::vector<LevelEvent> before;
        std::vector<LevelEvent> after;
    };
    // In the second case the camp's list turns from "nothing, completed" into "completed,
    // nothing": the zone's level is set completed and the camp's unsent completion is dropped. The
    // last case has an unsent completion as well, but its list follows the one numbering, so it
    // stays.
    const std::vector<Case> cases = {
        {"the camp's first two sent",
         3,
         {{0, true, true}, {1, true, true}, {2}, {3}},
         {{0, true, true}, {1, true, true}, {2}, {3}}},
        {"the camp's tool before its door, the zone unreported",
         3,
         {{0, false, false}, {1, true, false}},
         {{0, true, false}, {1, false, false}}},
        {"past the zone before it reported", 3, {}, {{0, true, false}}},
        {"still in the zone", 1, {}, {}},
        {"the one numbering, the tool before the door",
         3,
         {{0, true, true}, {1}, {2, true, false}, {3}, {4}},
         {{0, true, true}, {1}, {2, true, false}, {3}, {4}}},
    };
    // Turns a list into text with two marks per level, so {0, true, false}, {1, false, false}
    // gives "C- -- ". The level numbers are not part of it; length and order are.
    const auto flags = [](const std::vector<LevelEvent>& levels) {
        std::string text;
        for (const LevelEvent& level : levels) {
            text += std::string(level.completed ? "C" : "-") + (level.sent ? "S " : "- ");
        }
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MigrationRig rig;
        GameSaveDataV2 stored;
        stored.completedLevel = c.completedLevel;
        stored.levelEvents = c.before;
        ASSERT_TRUE(
            rig.settings.SetString("GameSaveDataV2", GameSaveDataV2::Type().Write(stored)).Ok());

        // The second run sees the already converted list and must leave it as it is, or the zone's
        // level, completed but unsent, would be forgotten like one of the camp's.
        rig.migration->Migrate();
        rig.migration->Migrate();

        EXPECT_EQ(flags(rig.Load<GameSaveDataV2>()->levelEvents), flags(c.after));
    }
}

TEST(SaveMigrationTest, AThrowingStepIsLoggedAndTheStepsAfterItStillRun) {
    MigrationRig rig;
    rig.Store("GameSaveDataV2", "GameSaveDataV2.older.json");
    // The return type is spelled out because a body that only throws would deduce void, which does
    // not fit std::function<int()>.
    rig.tool.level = []() -> int { throw std::runtime_error("tool config missing"); };
    // One finished level gives 10 mutagen, where the same document ends with 0 when no level is
    // done, so the amount below proves that the nests were still asked.
    rig.nests.completedLevels = 1;
    engine::LogCapture log;

    rig.migration->Migrate();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[SaveMigrationService] CampHubRadioUpgradeConflictMigrationStep "
                             "failed: tool config missing"));
    EXPECT_EQ(Find(rig.Load<InventorySaveData>()->collectedResources, "Mutagen")->Amount, 10);
    // In a full run the converter conversion is logged after the radio step, so this flag shows
    // that the run went on past the exception.
    EXPECT_TRUE(rig.Load<GameSaveDataV2>()->convertersConverted);
}

}  // namespace
}  // namespace game::migration_test

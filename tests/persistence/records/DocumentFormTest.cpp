/*
 * Checks that save records turn into the exact stored text and that stored text turns back into
 * the right records. Golden fetches the expected text from disk and Read parses an inline document
 * into a freshly constructed record, so a test sees constructor values wherever the document is
 * silent. The first test runs a table of records through both directions, and the later ones take
 * up map filling, defaults, unknown enumeration numbers and small record rules. Order matters
 * where a test writes or loads the same record twice, because the first call changes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/schema/Record.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/records/BossRecords.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "persistence/save/GameSaveDataV2Initializer.h"

namespace game {
namespace {

// The file is opened in binary so that no platform translates line ends before the exact
// comparison. A file that can't be opened yields an empty string rather than an error, which is
// why the caller asserts that the text is not empty.
std::string Golden(const std::string& name) {
    const auto path = std::filesystem::path(ASHCAMP_SOURCE_DIR) / "tests/persistence/golden" / name;
    std::ifstream file(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    // Editors tend to end a file with a line break that the writer does not produce. Text ending
    // in "}\r\n" loses the '\n' first and then the '\r', leaving "}" as the last character.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// Uses EXPECT because gtest's ASSERT macros return without a value and can't stand in a function
// that returns one. A failed read is therefore reported, yet the caller still receives the record
// and carries on with whatever it holds.
template <typename T>
std::shared_ptr<T> Read(const std::string& document) {
    auto record = std::make_shared<T>();
    const engine::ReadResult read = T::Type().Read(document, *record);
    EXPECT_TRUE(read.Ok()) << read.error;
    return record;
}

// Each main record as a new game or a typical game writes it, against a document built by hand
// from the stored form's rules.
TEST(SaveDocumentForm, MainRecordsMatchTheirGoldenDocuments) {
    // Holding a factory instead of a finished record means each record is built only when the loop
    // reaches its case.
    struct Case {
        std::string golden;
        std::function<std::shared_ptr<SaveData>()> make;
    };
    const std::vector<Case> cases = {
        {"GameSaveDataV2.new-game.json", [] { return GameSaveDataV2Initializer().Create(); }},
        {"SettingsSaveData.new-game.json",
         [] {
             auto settings = std::make_shared<SettingsSaveData>();
             settings->firstLaunchDone = true;
             return settings;
         }},
        {"DebugSaveData.offset.json",
         [] {
             auto debug = std::make_shared<DebugSaveData>();
             // OnLoad comes before debugTime is set, so the record carries the build number that
             // OnLoad stamps and the golden document depends on that number. The offset of 5400
             // seconds is an hour and a half.
             debug->OnLoad();
             debug->debugTime = engine::TimeSpan::FromSeconds(5400);
             return debug;
         }},
        {"EventsSaveData.new.json", [] { return std::make_shared<EventsSaveData>(); }},
        {"ExpeditionsSaveData.new.json", [] { return std::make_shared<ExpeditionsSaveData>(); }},
        {"TradesSaveData.new.json", [] { return std::make_shared<TradesSaveData>(); }},
        {"ScavengersSaveData.upgrading.json",
         [] {
             auto scavengers = std::make_shared<ScavengersSaveData>();
             scavengers->currentLevelIndex = 1;
             // The arguments are start time, duration in seconds, level index and upgrade index,
             // in the order the ScavengersSaveData document further down confirms.
             scavengers->levelUpgradeInProgressData.emplace_back(1'700'000'000, 600, 1, 2);
             return scavengers;
         }},
        {"InventorySaveData.filled.json",
         [] {
             auto inventory = std::make_shared<InventorySaveData>();
             inventory->weapons.push_back({"HarvestTool", 3});
             inventory->currentWeaponId = "HarvestTool";
             inventory->playerEquipmentData.equippedShirtItem = "shirt-1";
             inventory->collectedResources.emplace_back("Wood", 12, true);
             inventory->inventoryItems.push_back({"shirt-1", "Shirt", {}, false, 2});
             inventory->inventoryItems.push_back(
                 {"gloves-1", "Gloves", {ItemQuality::Epic, Grade::GradeII}, true, 0});
             TrinketData trinket;
             trinket.type = TrinketType::Lighter;
             trinket.rarity = TrinketsRarity::Blue;
             // Changes the second charm and leaves the first as constructed, so the golden text
             // also fixes the position of each charm in the list.
             trinket.charms[1].level = 4;
             inventory->trinkets.push_back(trinket);
             return inventory;
         }},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<SaveData> record = c.make();
        const std::string expected = Golden(c.golden);
        // Stops the whole test, not just this case: the cases after it in the table do not run
        // until the golden file is there.
        ASSERT_FALSE(expected.empty()) << c.golden;
        // The record is held through its base type, and RecordType() supplies the schema of the
        // concrete record. That lets one loop write, create and read every kind in the table.
        EXPECT_EQ(record->RecordType().Write(*record), expected) << c.golden;
        // Reading the document back and writing it again gives the same text.
        auto reread = record->RecordType().Create();
        ASSERT_TRUE(record->RecordType().Read(expected, *reread).Ok()) << c.golden;
        if (c.golden.starts_with("GameSaveDataV2")) {
            continue;  // the read fills in the other maps, checked below
        }
        EXPECT_EQ(record->RecordType().Write(*reread), expected) << c.golden;
    }
}

// Write is not a pure read of the record. The first text lists the two maps of a new game, keys 1
// and 0, but afterwards the record holds nine, and the second text shows 2 to 8 appended behind
// them. Count must be checked between the writes, and reordering the keys would change the stored
// text.
TEST(SaveDocumentForm, TheMainRecordGainsEveryMapTypeOnItsFirstWriteAndStoresThemOnTheNext) {
    auto game = std::static_pointer_cast<GameSaveDataV2>(GameSaveDataV2Initializer().Create());
    const std::string first = GameSaveDataV2::Type().Write(*game);
    EXPECT_NE(first.find("\"keys\":[1,0]"), std::string::npos);
    EXPECT_EQ(game->mapsData.Count(), 9);
    const std::string second = GameSaveDataV2::Type().Write(*game);
    EXPECT_NE(second.find("\"keys\":[1,0,2,3,4,5,6,7,8]"), std::string::npos);

    // The document names map 0 alone, and reading brings the count to nine. The stored entry wins
    // over the filled-in one: its isEnteredOnce stays false, while ZombieNest, which the document
    // lacks, gets true.
    const auto read = Read<GameSaveDataV2>(
        R"({"mapsData":{"keys":[0],"values":[{"completedObjectives":["a"],"isEnteredOnce":false}]}})");
    ASSERT_EQ(read->mapsData.Count(), 9);
    EXPECT_EQ(read->mapsData.At(MapType::CampHub).completedObjectives,
              std::vector<std::string>{"a"});
    EXPECT_FALSE(read->mapsData.At(MapType::CampHub).isEnteredOnce);
    EXPECT_TRUE(read->mapsData.At(MapType::ZombieNest).isEnteredOnce);
    EXPECT_TRUE(read->mapsData.At(MapType::Unknown).completedObjectives.empty());
}

TEST(SaveDocumentForm, ReadingStartsFromTheConstructorAndTakesWhatTheDocumentHolds) {
    // Absent and null members keep the constructor's values; unknown members are ignored;
    // member names match ignoring case when no exact match exists.
    const auto settings = Read<SettingsSaveData>(
        R"({"musicEnabled":false,"targetFramerate":null,"somethingNew":[1,2],"HAPTICSENABLED":false})");
    EXPECT_TRUE(settings->effectsEnabled);
    EXPECT_FALSE(settings->musicEnabled);
    EXPECT_FALSE(settings->hapticsEnabled);
    EXPECT_EQ(settings->targetFramerate, 60);

    // A frame rate of 0 is left out and so reads back as the constructor's 60; false is written.
    SettingsSaveData zero;
    zero.targetFramerate = 0;
    zero.musicEnabled = false;
    const std::string text = SettingsSaveData::Type().Write(zero);
    EXPECT_EQ(text.find("targetFramerate"), std::string::npos);
    EXPECT_NE(text.find("\"musicEnabled\":false"), std::string::npos);
    EXPECT_EQ(Read<SettingsSaveData>(text)->targetFramerate, 60);

    // A stored false replaces a constructor's true; the capitalised saved members read back.
    const auto expeditions = Read<ExpeditionsSaveData>(
        R"({"bossStatistics":[{"enemyType":64,"killsCount":3,"isNew":false},{"enemyType":128}],
            "expeditionsData":{"keys":["1:0"],"values":[{"levelIndex":0,"zoneName":1,"isCompleted":true}]}})");
    // Asserted, not merely expected, because the lines below index both entries.
    ASSERT_EQ(expeditions->bossStatistics.size(), 2U);
    EXPECT_FALSE(expeditions->bossStatistics[0].isNew);
    EXPECT_EQ(expeditions->bossStatistics[0].killsCount, 3);
    // List elements follow the same rule as whole records: this entry has no isNew member and so
    // keeps the constructor's true.
    EXPECT_TRUE(expeditions->bossStatistics[1].isNew);
    // A key is the zone's number, a colon and the level index. ShoppingMall is zone 1, so level 0
    // gives "1:0"; MilitaryBase is zone 3, so level 2 gives "3:2". Stored documents use these
    // strings, so the format can't change without losing their entries.
    EXPECT_EQ(ExpeditionsDictionary::Key(ExpeditionZoneName::ShoppingMall, 0), "1:0");
    EXPECT_EQ(ExpeditionsDictionary::Key(ExpeditionZoneName::MilitaryBase, 2), "3:2");
    // Find returns a pointer that is dereferenced next, so a missing key has to end the test here.
    ASSERT_NE(expeditions->expeditionsData.Find("1:0"), nullptr);
    EXPECT_TRUE(expeditions->expeditionsData.Find("1:0")->isCompleted);

    // Four different numbers make a swap between any two members visible in the comparison below.
    const auto scavengers = Read<ScavengersSaveData>(
        R"({"levelUpgradeInProgressData":[{"StartTimeUnix":5,"DurationInSeconds":6,"LevelIndex":7,"UpgradeIndex":8}]})");
    ASSERT_EQ(scavengers->levelUpgradeInProgressData.size(), 1U);
    EXPECT_EQ(scavengers->levelUpgradeInProgressData[0],
              ScavengersUpgradeInProgressData(5, 6, 7, 8));
}

TEST(SaveDocumentForm, ValuesOutsideTheirEnumerationAreKeptForTheCallerToJudge) {
    // Reading accepts 42 without an error, EnumName has no name for it, and writing puts 42 back,
    // so a load and save does not lose the number. Code that acts on currentHub has to check for a
    // known value itself.
    const auto game = Read<GameSaveDataV2>(R"({"currentHub":42,"completedLevel":3})");
    EXPECT_EQ(static_cast<int>(game->currentHub), 42);
    EXPECT_FALSE(EnumName(game->currentHub).has_value());
    EXPECT_EQ(game->completedLevel, 3);
    EXPECT_NE(GameSaveDataV2::Type().Write(*game).find("\"currentHub\":42"), std::string::npos);
}

TEST(SaveRecords, SmallRulesOfTheRecords) {
    GameSaveDataV2 game;
    EXPECT_FALSE(game.TutorialCompleted());
    // The tutorial that counts stands second, so the check has to look past the first entry.
    game.completedTutorials = {"Other", "BreakingResourceTutorial"};
    EXPECT_TRUE(game.TutorialCompleted());

    DebugSaveData debug;
    debug.gameBuild = 142;
    debug.playerGodMode = true;
    debug.movementSpeed = 3.0F;
    debug.debugTime = engine::TimeSpan::FromSeconds(60);
    // Build 142 is older than the one OnLoad stamps, so the cheats are reset and the build becomes
    // 143, while debugTime survives.
    debug.OnLoad();
    EXPECT_FALSE(debug.playerGodMode);
    EXPECT_EQ(debug.movementSpeed, 0.0F);
    EXPECT_EQ(debug.gameBuild, 143);
    EXPECT_EQ(debug.debugTime, engine::TimeSpan::FromSeconds(60));
    // The build is now 143 already, so a second OnLoad leaves the cheat switched on. Raising the
    // build number means updating the 143 expected above.
    debug.playerGodMode = true;
    debug.OnLoad();
    EXPECT_TRUE(debug.playerGodMode);

    // The second argument decides: 0 has ended and 0.5 has not, with the same 10 as third
    // argument. A default BoostSaveData counts as ended, so a fresh record has no boost running.
    EXPECT_TRUE(TimerData(true, 0.0F, 10.0F).HasEnded());
    EXPECT_FALSE(TimerData(true, 0.5F, 10.0F).HasEnded());
    EXPECT_TRUE(BoostSaveData().HasEnded());

    // The first member differs and the two are still equal, so equality ignores it. The key lists
    // are separate objects compared by content, and adding "Metal" to one breaks the equality.
    ProduceData a{"one", std::vector<std::string>{"Wood"}, "2024/03/05 14:07:09"};
    ProduceData b{"two", std::vector<std::string>{"Wood"}, "2024/03/05 14:07:09"};
    EXPECT_EQ(a, b);
    b.produceResourcesKeys->push_back("Metal");
    EXPECT_FALSE(a == b);

    EXPECT_EQ(EquipmentData("axe", {ItemQuality::Epic, Grade::GradeI}),
              EquipmentData("axe", {ItemQuality::Epic, Grade::GradeI}));
    // Unlike Equipment, which compares by ID, EquipmentData includes the quality in its equality.
    EXPECT_FALSE(EquipmentData("axe", {}) == EquipmentData("axe", {ItemQuality::Fine, {}}));
    EXPECT_TRUE(BossStatistics(EnemyType::TrainBoss, 1).isNew);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/time/WallClock.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/DataManager.h"
#include "support/FuzzLoop.h"
#include "tests/persistence/save/SaveRig.h"

namespace game::save_test {
namespace {

constexpr double kFailureTime = 1'709'647'629.0;  // 2024-03-05 14:07:09 UTC

// Keys of the backups of one record type's documents.
std::vector<std::string> BackupKeys(const engine::InMemoryStoredSettings& settings,
                                    const std::string& key) {
    std::vector<std::string> keys;
    for (const std::string& candidate :
         {key + ".unreadable.2024-03-05T14:07:09Z", key + ".unreadable.2024-03-05T14:07:09Z#2"}) {
        if (settings.HasKey(candidate)) {
            keys.push_back(candidate);
        }
    }
    return keys;
}

// A document that does not read as its record is kept under a backup key named with the time
// of the failure, the error names the record type, the record starts from its defaults and
// the other records load as usual.
TEST(UnreadableSaveDocuments, AreKeptAsideAndTheRecordStartsAfresh) {
    const std::vector<std::string> broken = {
        R"({"completedLevel":3,"savedNpcs":[)",          // cut off
        R"({"completedLevel":"three"})",                 // a member of the wrong type
        R"({"mapsData":{"keys":[0,1],"values":[{}]}})",  // keys and values disagree
        R"([1,2,3])",                                    // not an object
        R"(null)",                                       // no record at all
    };
    engine::FakeWallClock clock(kFailureTime);
    engine::ScopedWallClock scopedClock(clock);
    for (const std::string& document : broken) {
        engine::InMemoryStoredSettings settings;
        ASSERT_TRUE(settings.SetString("GameSaveDataV2", document).Ok());
        ASSERT_TRUE(settings.SetString("SettingsSaveData", R"({"musicEnabled":false})").Ok());
        SaveRig rig(settings);
        engine::LogCapture log;

        const auto game = rig.service->LoadData<GameSaveDataV2>();
        EXPECT_EQ(game->completedLevel, 0) << document;
        EXPECT_TRUE(game->inventoryConverted) << "a new game's record: " << document;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameSaveDataV2")) << document;
        const auto backups = BackupKeys(settings, "GameSaveDataV2");
        ASSERT_EQ(backups.size(), 1U) << document;
        EXPECT_EQ(settings.GetString(backups[0]), document);
        EXPECT_NE(settings.GetString("GameSaveDataV2"), document) << "the defaults replaced it";

        EXPECT_FALSE(rig.service->LoadData<SettingsSaveData>()->musicEnabled) << document;
    }
}

TEST(UnreadableSaveDocuments, TheTextStaysInPlaceUntilItsBackupIsStored) {
    engine::FakeWallClock clock(kFailureTime);
    engine::ScopedWallClock scopedClock(clock);
    const std::string document = R"({"completedLevel":"three"})";
    engine::InMemoryStoredSettings settings;
    ASSERT_TRUE(settings.SetString("GameSaveDataV2", document).Ok());
    SaveRig rig(settings);
    engine::LogCapture log;
    settings.FailWith("read-only");
    const auto game = rig.service->LoadData<GameSaveDataV2>();
    EXPECT_EQ(settings.GetString("GameSaveDataV2"), document);
    EXPECT_TRUE(BackupKeys(settings, "GameSaveDataV2").empty());

    settings.StopFailing();
    rig.service->SaveData(game);
    const auto backups = BackupKeys(settings, "GameSaveDataV2");
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(settings.GetString(backups[0]), document);

    // A second failure in the same second does not overwrite the first backup.
    const std::string other = R"({"currentHub":"camp"})";
    ASSERT_TRUE(settings.SetString("GameSaveDataV2", other).Ok());
    SaveRig again(settings);
    again.service->LoadData<GameSaveDataV2>();
    const auto both = BackupKeys(settings, "GameSaveDataV2");
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(settings.GetString(both[0]), document);
    EXPECT_EQ(settings.GetString(both[1]), other);
}

TEST(UnreadableSaveDocuments, TheOlderStoreKeepsThemAsideToo) {
    engine::FakeWallClock clock(kFailureTime);
    engine::ScopedWallClock scopedClock(clock);
    engine::InMemoryStoredSettings settings;
    ASSERT_TRUE(settings.SetString("GameSaveData", "{\"newGame\":1}").Ok());
    DataManager manager(settings);
    engine::LogCapture log;
    const auto legacy = manager.RetrieveOrCreateData<GameSaveData>();
    EXPECT_TRUE(legacy->newGame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameSaveData"));
    ASSERT_EQ(BackupKeys(settings, "GameSaveData").size(), 1U);
    EXPECT_EQ(settings.GetString(BackupKeys(settings, "GameSaveData")[0]), "{\"newGame\":1}");
}

// Saved dates stay texts in the records; a text that is no date reads intact and the time
// helper logs it and falls back to now.
TEST(UnreadableSaveDocuments, AnUnreadableDateTextLoadsAndFallsBackWhenParsed) {
    engine::InMemoryStoredSettings settings;
    ASSERT_TRUE(
        settings
            .SetString("GameSaveDataV2",
                       R"({"produceInProgress":[{"id":"oil","startTime":"yesterday-ish"}]})")
            .Ok());
    SaveRig rig(settings);
    const auto game = rig.service->LoadData<GameSaveDataV2>();
    ASSERT_EQ(game->produceInProgress.size(), 1U);
    EXPECT_EQ(game->produceInProgress[0].startTime, "yesterday-ish");

    TimeHelper helper;
    helper.AttachTimeService(rig.time);
    engine::LogCapture log;
    EXPECT_EQ(helper.GetParsedDateTime(*game->produceInProgress[0].startTime), rig.time.now);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "yesterday-ish"));
    helper.DetachTimeService(rig.time);
}

// Any stored text reads as its record or fails with a message, never a crash.
TEST(UnreadableSaveDocuments, Fuzz) {
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(100'000), "null",
         R"({"completedLevel":3,"mapsData":{"keys":[0,1],"values":[{},{}]},"actualPlaytime":9})"},
        [](std::string_view text) {
            for (const SaveRecordType* type :
                 {&GameSaveDataV2::Type(), &SettingsSaveData::Type(), &GameSaveData::Type()}) {
                const auto record = type->Create();
                const engine::ReadResult read = type->Read(text, *record);
                EXPECT_TRUE(read.Ok() || !read.error.empty());
            }
        });
}

}  // namespace
}  // namespace game::save_test

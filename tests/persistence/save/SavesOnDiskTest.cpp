#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "persistence/save/SaveFileUtility.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/persistence/save/SaveRig.h"

namespace game::save_test {
namespace {

// The save service over a settings file, as the game runs it: its store writes on a worker.
class SavesOnDiskTest : public ::testing::Test {
protected:
    SavesOnDiskTest() { Open(); }

    void Open() {
        auto opened = engine::SqliteStoredSettings::Open(folder / "settings.db");
        ASSERT_TRUE(opened.settings) << opened.status.Error();
        settings = std::move(opened.settings);
        rig = std::make_unique<SaveRig>(*settings);
        rig->time.serverTimeReceived = true;
        rig->scenes.sceneName = "Hub";
        rig->service->OnLocalSave().Subscribe([this] { ++passes; });
    }
    // What a second process would read from the file now.
    std::string OnDisk(const SaveRecordType& type) const {
        auto opened = engine::SqliteStoredSettings::Open(folder / "settings.db");
        return opened.settings ? opened.settings->GetString(type.Key()) : "unreadable";
    }
    ISaveDataService& service() { return *rig->service; }

    TempFolder folder;
    std::unique_ptr<engine::SqliteStoredSettings> settings;
    std::unique_ptr<SaveRig> rig;
    int passes = 0;
};

// First loads cost no sync of their own: they reach the file with the next stored change.
TEST_F(SavesOnDiskTest, FirstLoadsCountAsStoredAtOnceAndReachTheFileWithTheNextChange) {
    std::map<std::string, std::string> readBeforeCommit;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        service().LoadData(*type);
        EXPECT_TRUE(service().HasData(*type)) << type->Key();
        readBeforeCommit[type->Key()] = service().SaveFileUtility().Read(*type);
    }
    EXPECT_TRUE(service().SaveFileUtility().SavesExists());
    settings->WaitForWrites();
    EXPECT_EQ(OnDisk(GameSaveDataV2::Type()), "");
    ASSERT_TRUE(settings->SetInt("SomeOtherKey", 1).Ok());
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        EXPECT_FALSE(readBeforeCommit[type->Key()].empty()) << type->Key();
        EXPECT_EQ(OnDisk(*type), readBeforeCommit[type->Key()]) << type->Key();
    }
}

// The frames of a timed pass only copy records; the event comes once the file holds them, and
// closing the game waits for a pass still being written.
TEST_F(SavesOnDiskTest, AFramedPassReportsOnceDurableAndAQuitWaitsForIt) {
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        service().LoadData(*type);
    }
    service().LoadData<GameSaveDataV2>()->completedLevel = 5;
    service().SaveLocalProgress(false);
    for (int frame = 0; frame < 10; ++frame) {
        rig->Step();
    }
    settings->WaitForWrites();
    EXPECT_NE(OnDisk(GameSaveDataV2::Type()).find("\"completedLevel\":5"), std::string::npos);
    rig->Step();  // the main loop hears of the write
    EXPECT_EQ(passes, 1);

    service().LoadData<GameSaveDataV2>()->completedLevel = 6;
    service().SaveLocalProgress(false);
    for (int frame = 0; frame < 10; ++frame) {
        rig->Step();
    }
    rig.reset();
    settings.reset();
    EXPECT_NE(OnDisk(GameSaveDataV2::Type()).find("\"completedLevel\":6"), std::string::npos);
}

// A direct save made while a pass is being written lands after it.
TEST_F(SavesOnDiskTest, ADirectSaveAfterAFramedPassIsTheOneKept) {
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        service().LoadData(*type);
    }
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 7;
    service().SaveLocalProgress(false);
    for (int frame = 0; frame < 10; ++frame) {
        rig->Step();
    }
    game->completedLevel = 8;
    service().SaveData(game);
    settings->WaitForWrites();
    EXPECT_NE(OnDisk(GameSaveDataV2::Type()).find("\"completedLevel\":8"), std::string::npos);
}

// What a crash after each step keeps: the boot's own saves reach the file together once the
// first scene after boot has loaded (before then the next start derives them again); a save
// after boot is in the file when the call returns.
TEST_F(SavesOnDiskTest, BootSavesReachTheFileAtTheEndOfBootAndLaterSavesAtOnce) {
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        service().LoadData(*type);
    }
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 10;
    ASSERT_EQ(service().SaveData(game), SaveOutcome::Written);  // a save of the last run
    struct Step {
        const char* scene;
        int savedLevel;  // 0: no save, the scene change finishes instead
        int levelOnDisk;
    };
    const Step steps[] = {
        {"Intro", 1, 10},  {"BootScene", 2, 10}, {"BootScene", 3, 10},
        {"CampHub", 0, 3}, {"CampHub", 4, 4},    {"CampHub", 5, 5},
    };
    for (const Step& step : steps) {
        rig->scenes.sceneName = step.scene;
        if (step.savedLevel == 0) {
            rig->scenes.finished.Raise();
            settings->WaitForWrites();
        } else {
            game->completedLevel = step.savedLevel;
            EXPECT_EQ(service().SaveData(game), SaveOutcome::Written);
            EXPECT_EQ(service().LoadData<GameSaveDataV2>()->completedLevel, step.savedLevel);
        }
        EXPECT_NE(OnDisk(GameSaveDataV2::Type())
                      .find("\"completedLevel\":" + std::to_string(step.levelOnDisk)),
                  std::string::npos)
            << step.scene << " " << step.savedLevel;
    }
}

// A boot that never reaches a scene still stores its saves when the game closes.
TEST_F(SavesOnDiskTest, BootSavesReachTheFileWhenTheGameClosesDuringBoot) {
    rig->scenes.sceneName = "BootScene";
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 9;
    service().SaveData(game);
    rig.reset();
    settings.reset();
    EXPECT_NE(OnDisk(GameSaveDataV2::Type()).find("\"completedLevel\":9"), std::string::npos);
}

// Every record a boot saves costs one commit between them, made once the boot has ended.
TEST(BootSaves, ShareOneCommit) {
    engine::InMemoryStoredSettings settings;
    SaveRig rig(settings);
    rig.time.serverTimeReceived = true;
    rig.scenes.sceneName = "BootScene";
    const int commits = settings.CommitCount();
    const auto game = rig.service->LoadData<GameSaveDataV2>();
    const auto inventory = rig.service->LoadData<InventorySaveData>();
    game->completedLevel = 4;
    rig.service->SaveData(game);
    inventory->currentWeaponId = "Axe";
    rig.service->SaveData(inventory);
    EXPECT_EQ(settings.CommitCount(), commits);
    rig.scenes.finished.Raise();
    EXPECT_EQ(settings.CommitCount(), commits) << "a scene of the boot is still the boot";
    rig.scenes.sceneName = "CampHub";
    rig.scenes.finished.Raise();
    EXPECT_EQ(settings.CommitCount(), commits + 1);
    EXPECT_NE(settings.GetString("InventorySaveData").find("\"currentWeaponId\":\"Axe\""),
              std::string::npos);
}

TEST(SaveFiles, AnUnchangedDocumentIsNotWrittenAgain) {
    engine::InMemoryStoredSettings settings;
    SaveRig rig(settings);
    rig.time.serverTimeReceived = true;
    rig.scenes.sceneName = "Hub";
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        rig.service->LoadData(*type);
    }
    int passes = 0;
    rig.service->OnLocalSave().Subscribe([&] { ++passes; });
    rig.service->SaveLocalProgress(true);  // what changed since the first loads
    const int commits = settings.CommitCount();
    rig.service->SaveLocalProgress(true);
    const auto inventory = rig.service->LoadData<InventorySaveData>();
    rig.service->SaveData(inventory);
    EXPECT_EQ(passes, 2) << "a pass with nothing new still completes";
    EXPECT_EQ(settings.CommitCount(), commits);

    inventory->currentWeaponId = "Axe";
    rig.service->SaveData(inventory);
    EXPECT_EQ(settings.CommitCount(), commits + 1);
    EXPECT_NE(settings.GetString("InventorySaveData").find("\"currentWeaponId\":\"Axe\""),
              std::string::npos);
}

}  // namespace
}  // namespace game::save_test

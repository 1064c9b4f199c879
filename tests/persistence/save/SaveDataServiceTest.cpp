/*
 * Runs the save service over several stores and follows records from their first load to the
 * stored document. The service holds one object for each record type, and callers change that
 * object directly; the change reaches the store through a direct save or through a pass over all
 * registry records. A pass needs every registry record stored already and a scene that is not a
 * boot scene, so many tests call StoreAllRecords first. A pass runs instantly or spread over
 * frames, and its event is the sign that it was stored. The rig supplies the clock, the scene
 * name, the map type and the server time flag that the tests change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/CachedStoredSettings.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/SaveRecordTypeOf.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "persistence/save/SaveFileUtility.h"
#include "tests/persistence/save/SaveRig.h"

namespace game::save_test {
namespace {

// A shop record of a later version, still held back until the server time is known.
class SeasonalShopSaveData final : public ShopSaveData {
public:
    static const SaveRecordType& Type() {
        // A function-local static gives the type one descriptor for the whole run, at a stable
        // address. The key differs from the base record's, so both can be stored side by side.
        static const SaveRecordTypeOf<SeasonalShopSaveData> type("SeasonalShopSaveData");
        return type;
    }
    const SaveRecordType& RecordType() const override { return Type(); }
    static void Describe(engine::Schema<SeasonalShopSaveData>& s) { s.Base<ShopSaveData>(); }
};

class SaveDataServiceTest : public ::testing::Test {
protected:
    std::string Stored(const SaveRecordType& type) const { return settings.GetString(type.Key()); }
    // Every registry record stored once, as after the first start with server time.
    void StoreAllRecords() {
        // Loading is enough to fill an empty store, because the first load of a registry record
        // also writes it, provided the server time is known for those that wait for it.
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            service().LoadData(*type);
        }
        ASSERT_TRUE(service().SaveFileUtility().SavesExists());
    }
    ISaveDataService& service() { return *rig.service; }

    // Declared before the rig, which is built over it; members are destroyed in reverse order, so
    // the store outlives the service using it.
    engine::InMemoryStoredSettings settings;
    SaveRig rig{settings};
};

TEST_F(SaveDataServiceTest, AFreshInstallWritesTheNewGameRecordsOnTheirFirstLoad) {
    EXPECT_FALSE(service().HasData<GameSaveDataV2>());
    const auto game = service().LoadData<GameSaveDataV2>();
    EXPECT_TRUE(service().HasData<GameSaveDataV2>());
    EXPECT_EQ(service().LoadData<GameSaveDataV2>(), game) << "the held object is handed out";
    const std::string document = Stored(GameSaveDataV2::Type());
    // The three flags are searched as one piece of text, which fixes their names, values and order
    // in the document.
    EXPECT_NE(document.find("\"inventoryConverted\":true,\"tradesConverted\":true,"
                            "\"convertersConverted\":true"),
              std::string::npos);
    EXPECT_NE(document.find("\"keys\":[1,0]"), std::string::npos);
    EXPECT_EQ(game->mapsData.Count(), 9);

    const auto settingsRecord = service().LoadData<SettingsSaveData>();
    EXPECT_TRUE(settingsRecord->firstLaunchDone);
    EXPECT_EQ(settingsRecord->targetFramerate, 60);

    const auto inventory = service().LoadData<InventorySaveData>();
    const auto tool = Configs().service.HarvestingToolConfig();
    ASSERT_FALSE(tool->Id.empty()) << "the shipped tool has an id";
    ASSERT_EQ(inventory->weapons.size(), 1U);
    EXPECT_EQ(inventory->weapons[0].id, tool->Id);
    EXPECT_EQ(inventory->weapons[0].level, 1);
    EXPECT_EQ(inventory->currentWeaponId, tool->Id);

    // A type without initializer starts from its constructor.
    EXPECT_EQ(service().LoadData<ExpeditionsSaveData>()->zombieNests.LastLevelCompletionProcessed,
              true);
    // Checked before the first load of this type: nothing in the test has touched it, so no
    // document may exist.
    EXPECT_EQ(Stored(DebugSaveData::Type()), "");
    EXPECT_EQ(service().LoadData<DebugSaveData>()->gameBuild, 143);
}

// A shipped tool configuration with one wrongly typed member does not load; the new game's
// inventory made without it is used for the run but never stored, and a start with a sound
// configuration makes it again with the tool.
TEST(NewGameRecords, AreNotStoredWhenTheConfigurationTheyDeriveFromFailed) {
    config_test::DataCopy data;
    data.Edit("configs/HarvestToolConfig.json", "\"damage\": 10", "\"damage\": \"ten\"");
    config_test::ServiceRig broken(data.Root());
    broken.service.Load();
    // Makes sure the edit really stopped the configuration from loading; otherwise the checks
    // below would run on a sound configuration.
    ASSERT_EQ(broken.service.HarvestingToolConfig(), nullptr);
    engine::InMemoryStoredSettings settings;
    {
        SaveRig rig(settings, broken.service);
        engine::LogCapture log;
        const auto inventory = rig.service->LoadData<InventorySaveData>();
        EXPECT_TRUE(inventory->weapons.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HarvestToolConfig"));
        // An explicit save does not get round the rule. The outcome is Deferred and not Failed,
        // because the record is held back on purpose and the store itself works.
        EXPECT_EQ(rig.service->SaveData(inventory), SaveOutcome::Deferred);
        EXPECT_FALSE(rig.service->HasData<InventorySaveData>());
        // A record of the type from elsewhere (a cloud download) is stored as usual.
        auto downloaded = std::make_shared<InventorySaveData>();
        downloaded->currentWeaponId = "from-the-cloud";
        EXPECT_EQ(rig.service->SaveData(downloaded), SaveOutcome::Written);
        EXPECT_TRUE(rig.service->HasData<InventorySaveData>());
        // Clears the downloaded record, held and stored. If it stayed, the later start would load
        // an inventory without weapons instead of making a new one.
        rig.service->DeleteData<InventorySaveData>();
    }
    // A new rig on the same store stands for the next start. It holds nothing from the first run,
    // so the weapon found below shows that the inventory was made again.
    SaveRig later(settings);
    const auto inventory = later.service->LoadData<InventorySaveData>();
    ASSERT_EQ(inventory->weapons.size(), 1U);
    EXPECT_EQ(inventory->weapons[0].id, "9e53a97b-3cd2-58cd-a46d-9ea952e06e77");
    EXPECT_TRUE(later.service->HasData<InventorySaveData>());
}

TEST_F(SaveDataServiceTest, TimeSensitiveRecordsWaitForTheServerTime) {
    // Set before any load, so that the write that comes with a first load is held back too.
    rig.time.serverTimeReceived = false;
    const std::vector<const SaveRecordType*> timed = {
        &ShopSaveData::Type(), &ChallengesSaveDataV2::Type(), &BattlepassData::Type()};
    for (const SaveRecordType* type : timed) {
        const auto record = service().LoadData(*type);
        // The same object must come back although no document exists; otherwise changes made
        // before the server time arrives would be lost at the next load.
        EXPECT_EQ(service().LoadData(*type), record) << type->Key() << " is held";
        EXPECT_EQ(service().SaveData(record), SaveOutcome::Deferred);
        EXPECT_FALSE(service().HasData(*type)) << type->Key();
    }
    // Created under its own key, yet deferred like the shop record it derives from, so the rule
    // cannot depend on a fixed list of keys.
    auto seasonal = service().CreateData<SeasonalShopSaveData>();
    EXPECT_FALSE(service().HasData<SeasonalShopSaveData>());
    // Other records still save, but without every registry record no pass runs.
    service().LoadData<GameSaveDataV2>();
    EXPECT_TRUE(service().HasData<GameSaveDataV2>());
    int passes = 0;
    service().OnLocalSave().Subscribe([&] { ++passes; });
    // Loads the rest of the registry. The three timed records still have no document, so the set
    // is incomplete and the instant pass below must do nothing.
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        service().LoadData(*type);
    }
    EXPECT_FALSE(service().SaveFileUtility().SavesExists());
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 0);

    // The arrival of the time writes nothing in this test; each held record is stored by the
    // explicit save that follows.
    rig.time.serverTimeReceived = true;
    for (const SaveRecordType* type : timed) {
        service().SaveData(service().LoadData(*type));
        EXPECT_TRUE(service().HasData(*type)) << type->Key();
    }
    service().SaveData(seasonal);
    EXPECT_TRUE(service().HasData<SeasonalShopSaveData>());
    // The last missing documents now exist, so the same call that was ignored above runs its pass.
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 1);
}

TEST_F(SaveDataServiceTest, EverySaveOfTheMainRecordCountsTheWholeSecondsPlayed) {
    const auto game = service().LoadData<GameSaveDataV2>();  // saved at 0
    ASSERT_EQ(game->actualPlaytime, 0);
    rig.Step(10.7F);  // a save at 10.7 adds 10 and remembers 10
    service().SaveData(game);
    EXPECT_EQ(game->actualPlaytime, 10);
    // Only whole seconds move the reference point, so fractions are not lost. Here 10.9 - 10 gives
    // 0 whole seconds, and at 11.2 the difference 1.2 gives 1, for a total of 11. Had the first
    // save remembered 10.7, the second step would give just 0.5 and the count would stay at 10.
    rig.Step(0.2F);  // 10.9
    service().SaveData(game);
    EXPECT_EQ(game->actualPlaytime, 10);
    rig.Step(0.3F);  // 11.2
    service().SaveData(game);
    EXPECT_EQ(game->actualPlaytime, 11);
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("\"actualPlaytime\":11"), std::string::npos);
    // Other records do not move the reference point.
    rig.Step(5.0F);
    // The clock is now at 16.2 and the reference at 11. Had this save moved the reference to 16,
    // the main record would gain nothing; as it is, 5.2 adds 5 and the total becomes 16.
    service().SaveData(service().LoadData<SettingsSaveData>());
    service().SaveData(game);
    EXPECT_EQ(game->actualPlaytime, 16);
}

TEST_F(SaveDataServiceTest, AnInstantPassStoresEveryRecordAndReportsInsideTheCall) {
    StoreAllRecords();
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 4;
    const auto inventory = service().LoadData<InventorySaveData>();
    inventory->currentWeaponId = "Axe";
    int passes = 0;
    service().OnLocalSave().Subscribe([&] { ++passes; });
    // StoreAllRecords has already committed, so the pass is measured against this count. Two
    // records were changed, and still the whole pass may add only one commit.
    const int commitsBefore = settings.CommitCount();
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(settings.CommitCount(), commitsBefore + 1) << "one transaction for the pass";
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":4"), std::string::npos);
    EXPECT_NE(Stored(InventorySaveData::Type()).find("\"currentWeaponId\":\"Axe\""),
              std::string::npos);
}

// A store whose commits go to its worker, as the settings file's do; it notes the threads that
// commit and sync.
class WorkerCommittedSettings final : public engine::CachedStoredSettings {
public:
    // The worker calls the virtual functions below, so it must be stopped while this class and
    // diskThreads still exist. In the base destructor it would be too late.
    ~WorkerCommittedSettings() override { StopBackgroundWrites(); }
    // Filled by the worker without a lock. The test clears and reads it only after WaitForWrites,
    // when no write is under way.
    std::vector<std::thread::id> diskThreads;

protected:
    engine::StorageResult Commit(const engine::WriteBatch&) override {
        diskThreads.push_back(std::this_thread::get_id());
        return engine::StorageResult::Success();
    }
    engine::StorageResult MakeDurable() override {
        diskThreads.push_back(std::this_thread::get_id());
        return engine::StorageResult::Success();
    }
    bool CommitsInBackground() const override { return true; }
};

TEST(SaveDataServiceOverAWorker, AnInstantPassLeavesTheDiskToTheWorkerAndReportsOnceDurable) {
    WorkerCommittedSettings settings;
    SaveRig rig(settings);
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        rig.service->LoadData(*type);
    }
    // Lets the writes of the first loads finish before the list is cleared, so what it holds later
    // belongs to the pass alone.
    settings.WaitForWrites();
    settings.diskThreads.clear();
    int passes = 0;
    rig.service->OnLocalSave().Subscribe([&] { ++passes; });
    rig.service->LoadData<GameSaveDataV2>()->completedLevel = 6;

    rig.service->SaveLocalProgress(true);
    EXPECT_NE(settings.GetString(GameSaveDataV2::Type().Key()).find("\"completedLevel\":6"),
              std::string::npos)
        << "reads see the pass at once";
    settings.WaitForWrites();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(settings.diskThreads.empty());
    for (const std::thread::id thread : settings.diskThreads) {
        EXPECT_NE(thread, std::this_thread::get_id()) << "the main thread waited on the disk";
    }
    // The writes are finished, but the event is raised on the main thread by a frame step.
    // Listeners are therefore never called from the worker, and not before the data is durable.
    EXPECT_EQ(passes, 0) << "reported before the store said it was durable";
    rig.Step();
    EXPECT_EQ(passes, 1);
}

TEST_F(SaveDataServiceTest, AFramedPassStoresAtItsEndAndAStoppedOneStoresNothing) {
    StoreAllRecords();
    int passes = 0;
    service().OnLocalSave().Subscribe([&] { ++passes; });
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 5;
    service().SaveLocalProgress(false);
    EXPECT_EQ(passes, 0);
    // Nine frames leave both the event count and the stored document as they were; the tenth
    // stores everything together. These counts follow the length of a pass and must change with
    // it.
    for (int frame = 0; frame < 9; ++frame) {
        rig.Step();
    }
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":5"), std::string::npos);
    rig.Step();
    EXPECT_EQ(passes, 1);
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":5"), std::string::npos);

    // A direct save made while a pass runs is not undone by the pass's older copy.
    game->completedLevel = 6;
    service().SaveLocalProgress(false);
    rig.Step();
    game->completedLevel = 7;
    rig.Step();
    rig.Step();  // the pass has taken the main record by now
    game->completedLevel = 8;
    // The running pass took its copy when the level was 7 or lower. When it ends it still reports,
    // as the second pass, but the document must keep the 8 written here.
    service().SaveData(game);
    for (int frame = 0; frame < 10; ++frame) {
        rig.Step();
    }
    EXPECT_EQ(passes, 2);
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":8"), std::string::npos);

    // A scene load stops the pass: nothing of it is stored, no event.
    game->completedLevel = 9;
    service().SaveLocalProgress(false);
    rig.Step();
    rig.container.Resolve<ICoroutineRunner>().KillRunningCoroutines();
    // Twelve frames are more than the ten a pass takes, so a pass that had survived would have
    // stored the 9 by now. The 9 remains in the held record and is missing only from the document.
    for (int frame = 0; frame < 12; ++frame) {
        rig.Step();
    }
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":9"), std::string::npos);
}

// A pile broken and its wood credited in one frame change two records; whichever frame of a
// framed pass that happens in, the pass stores both changes or neither.
TEST_F(SaveDataServiceTest, AFramedPassStoresItsRecordsAsOfOneMoment) {
    StoreAllRecords();
    const auto game = service().LoadData<GameSaveDataV2>();
    const auto inventory = service().LoadData<InventorySaveData>();
    // One frame for each registry record is a full pass, so the outer loop puts the change in
    // front of each frame in turn and the inner loop runs the pass to its end.
    const std::size_t frames = SaveDataRegistry::Types().size();
    for (std::size_t changedAfter = 0; changedAfter < frames; ++changedAfter) {
        // A name of its own for each round keeps entries stored by earlier rounds from being taken
        // for this round's change.
        const std::string pile = "pile-" + std::to_string(changedAfter);
        service().SaveLocalProgress(false);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            if (frame == changedAfter) {
                // Both records change with no step between them, which is what makes them one
                // moment for the pass.
                game->mapsData[MapType::CampHub].destroyedObjects.push_back(pile);
                inventory->collectedResources.emplace_back(pile, 1, false);
            }
            rig.Step();
        }
        // Read back from the documents, because the held objects contain both changes in any case
        // and would prove nothing.
        GameSaveDataV2 storedGame;
        ASSERT_TRUE(GameSaveDataV2::Type().Read(Stored(GameSaveDataV2::Type()), storedGame).Ok());
        InventorySaveData storedInventory;
        ASSERT_TRUE(InventorySaveData::Type()
                        .Read(Stored(InventorySaveData::Type()), storedInventory)
                        .Ok());
        const auto& destroyed = storedGame.mapsData[MapType::CampHub].destroyedObjects;
        const bool pileGone =
            std::find(destroyed.begin(), destroyed.end(), pile) != destroyed.end();
        const bool woodIn = std::any_of(
            storedInventory.collectedResources.begin(), storedInventory.collectedResources.end(),
            [&](const ResourceInfo& entry) { return entry.Key == pile; });
        // Only agreement is required. A change that comes after the pass took its copies may be
        // absent from both documents and is left to a later pass.
        EXPECT_EQ(pileGone, woodIn) << "changed after frame " << changedAfter;
    }
}

TEST_F(SaveDataServiceTest, NoPassWhileBootingOrBeforeEveryRecordIsStored) {
    int passes = 0;
    service().OnLocalSave().Subscribe([&] { ++passes; });
    // Nothing has been loaded, so no document exists; the scene name plays no part in the passes
    // refused below, where the full set is stored.
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 0);
    StoreAllRecords();
    // All documents exist from here on, so the scene name alone holds these passes back, and
    // changing it to CampHub is enough to let one run.
    for (const std::string scene : {"Intro", "BootScene"}) {
        rig.scenes.sceneName = scene;
        service().SaveLocalProgress(true);
    }
    EXPECT_EQ(passes, 0);
    rig.scenes.sceneName = "CampHub";
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 1);
}

TEST_F(SaveDataServiceTest, DeletingDocumentsLeavesTheHeldRecordsAndTheLocalOnlyDocuments) {
    StoreAllRecords();
    const auto game = service().LoadData<GameSaveDataV2>();
    service().LoadData<SettingsSaveData>();
    service().LoadData<DebugSaveData>();
    // Saved explicitly, so that the check after the deletion does not depend on whether a first
    // load writes this record.
    service().SaveData(service().LoadData<DebugSaveData>());
    ASSERT_TRUE(service().SaveFileUtility().DeleteAll().Ok());
    EXPECT_FALSE(service().SaveFileUtility().SavesExists());
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        EXPECT_FALSE(service().HasData(*type)) << type->Key();
    }
    EXPECT_TRUE(service().HasData<SettingsSaveData>());
    EXPECT_TRUE(service().HasData<DebugSaveData>());
    // The held object survives the loss of its document, so a running game keeps its progress and
    // the next save writes the document again.
    EXPECT_EQ(service().LoadData<GameSaveDataV2>(), game);
    service().SaveData(game);
    EXPECT_TRUE(service().HasData<GameSaveDataV2>());

    // DeleteData drops the held record as well: the next load starts a new game.
    service().DeleteData<GameSaveDataV2>();
    EXPECT_FALSE(service().HasData<GameSaveDataV2>());
    // The local pointer keeps the old object alive, so a new record cannot reuse its address and
    // the comparison is reliable.
    EXPECT_NE(service().LoadData<GameSaveDataV2>(), game);
}

TEST_F(SaveDataServiceTest, TheCurrentMapEntryIsAddedWhenMissingAndWrittenWithTheMainRecord) {
    const auto game = service().LoadData<GameSaveDataV2>();
    // Removes the entry a new game starts with, so the call below has to add it. The second call
    // must then return the same address, which shows that the entry is found and not added twice.
    game->mapsData.Remove(MapType::AirportHub);
    rig.mapTypes.SetMapType(MapType::AirportHub);
    MapSaveData& map = service().GetCurrentMapData();
    EXPECT_TRUE(map.isEnteredOnce);
    EXPECT_EQ(&service().GetCurrentMapData(), &map);
    // The reference leads into the held main record. A change made through it reaches the store
    // only when that record is saved, as the two searches below show.
    map.openedChests.push_back("chest-1");
    EXPECT_EQ(Stored(GameSaveDataV2::Type()).find("chest-1"), std::string::npos);
    service().SaveData(game);
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("chest-1"), std::string::npos);
}

TEST_F(SaveDataServiceTest, ANullRecordIsIgnored) {
    const int commits = settings.CommitCount();
    // Null is passed once as the base type and once as a concrete type, since callers hold both
    // kinds of pointer. Each gives Failed, and the unchanged commit count shows that the store was
    // not touched.
    EXPECT_EQ(service().SaveData(std::shared_ptr<SaveData>()), SaveOutcome::Failed);
    EXPECT_EQ(service().SaveData(std::shared_ptr<GameSaveDataV2>()), SaveOutcome::Failed);
    EXPECT_EQ(settings.CommitCount(), commits);
}

TEST_F(SaveDataServiceTest, AFailedWriteIsReportedAndNeverCountsAsDone) {
    StoreAllRecords();
    const auto game = service().LoadData<GameSaveDataV2>();
    game->completedLevel = 12;
    int passes = 0;
    service().OnLocalSave().Subscribe([&] { ++passes; });
    // The failure starts only after the full set is stored, so the pass below is not skipped for a
    // missing document and really meets the failing store.
    settings.FailWith("disk full");
    engine::LogCapture log;
    // The same failure is seen in three ways: a status from the direct write, an outcome from the
    // service, and for the pass, which returns nothing, an event that does not come.
    EXPECT_FALSE(service().SaveFileUtility().Write(*game).Ok());
    EXPECT_EQ(service().SaveData(game), SaveOutcome::Failed) << "the caller learns of it";
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disk full"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameSaveDataV2"));
    // The failed text must not show up in reads either, or the store would claim progress it never
    // kept.
    EXPECT_EQ(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":12"), std::string::npos);

    settings.StopFailing();
    // The held record still has the 12, so saving it again once the store works recovers the
    // progress, and the next pass reports as usual.
    EXPECT_EQ(service().SaveData(game), SaveOutcome::Written);
    service().SaveLocalProgress(true);
    EXPECT_EQ(passes, 1);
    EXPECT_NE(Stored(GameSaveDataV2::Type()).find("\"completedLevel\":12"), std::string::npos);
}

}  // namespace
}  // namespace game::save_test

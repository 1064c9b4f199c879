#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/enemies/IEnemy.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyExpeditionTrackerService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Event.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "expeditions/ExpeditionsProjectInstaller.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "expeditions/registries/IUniqueItemRegistryService.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/run/IResourceMultiplierService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

using session_test::Session;

constexpr const char* kGarageUnlockObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// What a killed walker looks like to the kill counters.
class DeadWalker final : public IEnemy {
public:
    bool Alive() const override { return false; }
    bool IsBoss() const override { return false; }
    EnemyType Type() const override { return EnemyType::Walker; }
};

// A player past the tutorial with every record stored, as local save passes require.
void StoreEveryRecord(engine::IStoredSettings& settings) {
    engine::WriteBatch batch;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        batch.SetString(type->Key(), type->Write(*type->Create()));
    }
    ASSERT_TRUE(settings.Apply(batch).Ok());
}

// A hub player past the tutorial whose CampHub lists the objective that unlocks the garage,
// which is what opens CampHub's zones.
void StoreGarageUnlockedPlayer(engine::IStoredSettings& settings) {
    GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    record.mapsData[MapType::CampHub].completedObjectives.push_back(kGarageUnlockObjective);
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
    ASSERT_TRUE(settings.Apply(batch).Ok());
}

// The composed facade reads the shipped zones; a level record a query makes reaches storage
// with the next save pass and is there for the next start.
TEST_F(Session, TheZonesFacadeReadsTheShippedZonesAndItsRecordsOutliveARestart) {
    StoreEveryRecord(session->Host().Settings());
    StoreGarageUnlockedPlayer(session->Host().Settings());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    auto& zones = Project<IZonesFacade>();
    EXPECT_TRUE(zones.IsZoneUnlocked(ExpeditionZoneName::VacationDistrict));
    EXPECT_TRUE(zones.IsZoneReachedAndAvailable(ExpeditionZoneName::VacationDistrict));
    EXPECT_FALSE(zones.IsZoneUnlocked(ExpeditionZoneName::ShoppingMall));
    const auto vacation = zones.GetZoneConfig(ExpeditionZoneName::VacationDistrict);
    ASSERT_NE(vacation, nullptr);
    EXPECT_EQ(vacation->RequiredCarLevel, 1);
    EXPECT_EQ(zones.GetLevelNumber(ExpeditionZoneName::TrainCrash, 1), 7);
    EXPECT_EQ(&zones.MapsService(), &Project<IMapsService>());
    EXPECT_EQ(&zones.EnemyExpeditionTracker(), &Project<IEnemyExpeditionTrackerService>());

    const ExpeditionLevelSaveData& record =
        zones.GetZoneLevelSaveData(ExpeditionZoneName::VacationDistrict, 0);
    EXPECT_EQ(record.seed, 0u);
    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    const std::string document =
        session->Host().Settings().GetString(ExpeditionsSaveData::Type().Key());
    ExpeditionsSaveData stored;
    ASSERT_TRUE(ExpeditionsSaveData::Type().Read(document, stored).Ok()) << document;
    const ExpeditionLevelSaveData* reread = stored.expeditionsData.Find("0:0");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->zoneName, ExpeditionZoneName::VacationDistrict);
    EXPECT_EQ(reread->seed, 0u);
    EXPECT_NE(
        Project<ISaveDataService>().LoadData<ExpeditionsSaveData>()->expeditionsData.Find("0:0"),
        nullptr);
}

// A hub player past the garage unlock in a regular run of the first level, over the expedition
// scene's run rows composed on the project.
class RunSession : public Session {
protected:
    void StartFirstLevelRun() {
        StoreEveryRecord(session->Host().Settings());
        StoreGarageUnlockedPlayer(session->Host().Settings());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        scene = session->Project()->CreateSubContainer();
        ExpeditionsProjectInstaller::BindSceneRegistries(*scene);
        ExpeditionsProjectInstaller::BindProgress(*scene);
        ExpeditionsProjectInstaller::BindReferences(*scene);
        ExpeditionsProjectInstaller::BindResourceHandle(*scene);
        ExpeditionsProjectInstaller::BindWorldObjectsSave(*scene);
        scene->Build();
        scene->Kernel().Initialize();
        Zones().SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 0,
                                       ExpeditionType::Expedition);
        progress = &scene->Resolve<IExpeditionProgress>();
        progress->SetStrategy<RegularExpeditionStrategy>();
        progress->Setup(Zones().GetCurrentZoneLevelConfig());
    }
    void TearDown() override {
        if (scene) {
            scene->Kernel().Dispose();
        }
    }
    IZonesFacade& Zones() { return Project<IZonesFacade>(); }

    std::unique_ptr<engine::DiContainer> scene;
    IExpeditionProgress* progress = nullptr;
};

// The expedition scene's run services find every neighbour they need in the composition, and
// a run's world objects and progress reach the current level's record.
TEST_F(RunSession, TheExpeditionRunServicesResolveOverTheComposition) {
    StartFirstLevelRun();
    scene->Resolve<IWorldObjectsSaveService>().AddToOpenChests("chest-1");
    EXPECT_EQ(progress->OpenedEquipmentChests(), 1);
    EXPECT_EQ(progress->KillsLeft(), 6);
    EXPECT_EQ(Zones().GetCurrentLevelSaveData().openedChests, std::vector<std::string>{"chest-1"});
    EXPECT_FALSE(scene->Resolve<IResourceMultiplierService>().LootMultiplierActive());
    EXPECT_TRUE(scene->Resolve<IResourceHandleService>().GetCollectedResources().empty());
    EXPECT_FALSE(scene->Resolve<IChestRegistryService>().HasAnyChest());
    EXPECT_FALSE(scene->Resolve<IUniqueItemRegistryService>().HasAnyUniqueItem());
}

// A stored record with the first zone done opens the second zone at its first level only, and
// the third stays shut.
TEST_F(Session, AStoredRecordOpensTheZonesInOrder) {
    StoreEveryRecord(session->Host().Settings());
    StoreGarageUnlockedPlayer(session->Host().Settings());
    ExpeditionsSaveData expeditions;
    for (int level = 0; level < 3; ++level) {
        ExpeditionLevelSaveData record;
        record.zoneName = ExpeditionZoneName::VacationDistrict;
        record.levelIndex = level;
        record.isCompleted = true;
        expeditions.expeditionsData.Add(
            ExpeditionsDictionary::Key(ExpeditionZoneName::VacationDistrict, level), record);
    }
    engine::WriteBatch batch;
    batch.SetString(ExpeditionsSaveData::Type().Key(),
                    ExpeditionsSaveData::Type().Write(expeditions));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));

    auto& zones = Project<IZonesFacade>();
    EXPECT_TRUE(zones.IsZoneAllLevelsCompleted(ExpeditionZoneName::VacationDistrict));
    EXPECT_TRUE(zones.IsZoneUnlocked(ExpeditionZoneName::ShoppingMall));
    EXPECT_TRUE(zones.IsLevelUnlocked(ExpeditionZoneName::ShoppingMall, 0));
    EXPECT_FALSE(zones.IsLevelUnlocked(ExpeditionZoneName::ShoppingMall, 1));
    EXPECT_FALSE(zones.IsZoneUnlocked(ExpeditionZoneName::TrainCrash));
    EXPECT_EQ(zones.GetCompletedLevelsAmount(), 3);
    EXPECT_EQ(zones.GetLastUnlockedExpedition(),
              SpecificExpedition(ExpeditionZoneName::ShoppingMall, 0));
    EXPECT_EQ(zones.GetZoneLevelSaveData(ExpeditionZoneName::ShoppingMall, 0).seed, 100u);
}

// Kills reach the run's progress through the composed enemy facade, the shipped level's gold
// bracelet through the inventory; the goals are met once, whatever dies afterwards.
TEST_F(RunSession, ARunsGoalsAreCountedOnce) {
    StartFirstLevelRun();
    progress->Refresh();
    int completed = 0;
    const engine::ScopedSubscription done(progress->OnExpeditionCompleted(), [&] { ++completed; });

    DeadWalker walker;
    auto& deaths = Project<IEnemyFacade>().Combat().OnEnemyDeath();
    for (int kill = 0; kill < 5; ++kill) {
        deaths.Raise(walker);
    }
    EXPECT_FALSE(progress->IsExpeditionCompleted());
    deaths.Raise(walker);  // the sixth: the shipped level's kill goal
    deaths.Raise(walker);
    EXPECT_FALSE(progress->IsExpeditionCompleted()) << "the gold bracelet is still to find";
    scene->Resolve<IWorldObjectsSaveService>().AddUniqueItemToCollected(
        "2a070104-97a2-5cca-9578-44db89defcd6");
    Resource* bracelet = Project<IInventory>().GetResource("GoldBracelet");
    ASSERT_NE(bracelet, nullptr);
    bracelet->Add(1, "test");
    EXPECT_TRUE(progress->IsExpeditionCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count("Expedition Completed"), 1);
    EXPECT_EQ(progress->KillsLeft(), -1);
    const ExpeditionLevelSaveData& record = Zones().GetCurrentLevelSaveData();
    EXPECT_EQ(record.killedZombies, 7);
    EXPECT_FALSE(record.isCompleted);  // not the zone's last level: completed on leaving
}

}  // namespace
}  // namespace game

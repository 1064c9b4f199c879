#include <gtest/gtest.h>

#include <string>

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
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/SessionFixture.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

using session_test::Session;

constexpr const char* kGarageUnlockObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The composed facade reads the shipped zones; a level record a query makes reaches storage
// with the next save pass and is there for the next start.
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

    const ExpeditionLevelSaveData& record =
        zones.GetZoneLevelSaveData(ExpeditionZoneName::VacationDistrict, 0);
    EXPECT_EQ(record.seed, 0u);
    bool saved = false;
    const engine::ScopedSubscription pass(Project<ISaveDataService>().OnLocalSave(),
                                          [&] { saved = true; });
    Project<ISaveDataService>().SaveLocalProgress(true);
    ASSERT_TRUE(session->RunUntil([&] { return saved; }, 60, 1.0F / 60.0F));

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

// The expedition scene's run services find every neighbour they need in the composition, and
// a run's world objects and progress reach the current level's record.
TEST_F(Session, TheExpeditionRunServicesResolveOverTheComposition) {
    StoreEveryRecord(session->Host().Settings());
    StoreGarageUnlockedPlayer(session->Host().Settings());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    auto scene = session->Project()->CreateSubContainer();
    ExpeditionsProjectInstaller::BindSceneRegistries(*scene);
    ExpeditionsProjectInstaller::BindProgress(*scene);
    ExpeditionsProjectInstaller::BindReferences(*scene);
    ExpeditionsProjectInstaller::BindResourceHandle(*scene);
    ExpeditionsProjectInstaller::BindWorldObjectsSave(*scene);
    scene->Build();
    scene->Kernel().Initialize();

    auto& zones = Project<IZonesFacade>();
    zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 0,
                                 ExpeditionType::Expedition);
    auto& progress = scene->Resolve<IExpeditionProgress>();
    progress.SetStrategy<RegularExpeditionStrategy>();
    progress.Setup(zones.GetCurrentZoneLevelConfig());
    scene->Resolve<IWorldObjectsSaveService>().AddToOpenChests("chest-1");
    EXPECT_EQ(progress.OpenedEquipmentChests(), 1);
    EXPECT_EQ(progress.KillsLeft(), 6);
    EXPECT_EQ(zones.GetCurrentLevelSaveData().openedChests, std::vector<std::string>{"chest-1"});
    EXPECT_FALSE(scene->Resolve<IResourceMultiplierService>().LootMultiplierActive());
    EXPECT_TRUE(scene->Resolve<IResourceHandleService>().GetCollectedResources().empty());
    EXPECT_FALSE(scene->Resolve<IChestRegistryService>().HasAnyChest());
    EXPECT_FALSE(scene->Resolve<IUniqueItemRegistryService>().HasAnyUniqueItem());
    scene->Kernel().Dispose();
}

}  // namespace
}  // namespace game

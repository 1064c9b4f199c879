#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "config/balance/EnemyType.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/trading/ITradeService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "flow/states/LoadExpeditionState.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/INpcSaving.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/IGameStateMachine.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/ui/LeaveZombieNestsButton.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/dialogs/PaidReviveDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/scenes/SceneConverters.h"
#include "tests/support/CampStoryEnd.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/HarvestRuns.h"
#include "ui/core/Button.h"

// The camp's story past the bunker's generator, on the shipped camp: the garage's truck, the
// first expedition, the sawmill, the trader, the scavenger's rescue, the first scavenge, the
// district's boss and the zombie nests, each asked for once the step before is done, the steps
// of expeditions, the boss and the nests done by what happens away from the camp and read when
// the camp loads again.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_story_continuation {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kBunkerLight = "a8ddea24-0830-4be7-834e-84c8ef863377";
constexpr const char* kUpgradeTruck = "98925cfd-80c0-4541-8b4b-16fdf2b7d185";
constexpr const char* kVisitVacationDistrict = "8d81ee44-d100-4a07-bc93-35a1dc664870";
constexpr const char* kSawPlanks = "3d3e4be7-e130-478d-a034-d42d1423af59";
constexpr const char* kTrade = "d8f07483-0fc5-499d-b901-7e8633e9d0ed";
constexpr const char* kRescueScavenger = "e541d990-f998-48c1-a132-a3905d8291fe";
constexpr const char* kStartScavenge = "37ffb93b-ae33-4fd8-89b8-0cff8e87eea1";
constexpr const char* kDefeatHotelBoss = "fea9b7a8-588f-4c82-9c35-ec119de94b4e";
constexpr const char* kVisitZombieNests = "86568f5c-4d2e-474f-a5be-e7538743240d";
constexpr const char* kFuseBox = camp_story_end::kFuseBoxObjective;
constexpr const char* kCircuitPanel = camp_story_end::kCircuitPanelObjective;
constexpr const char* kWaterValve = camp_story_end::kWaterValveObjective;
constexpr const char* kMetalTrade = camp_story_end::kMetalTradeObjective;
constexpr const char* kMechanicDelivery = camp_story_end::kMechanicDeliveryObjective;
constexpr const char* kTruckLevel = camp_story_end::kTruckLevelObjective;
constexpr const char* kCompleteCurrentZone = camp_story_end::kCurrentZoneObjective;
constexpr const char* kCompleteExpeditions = camp_story_end::kExpeditionsObjective;
constexpr const char* kTruckUpgrades = camp_story_end::kTruckUpgradesObjective;
constexpr const char* kScavenger = "1f86031c-5285-4dfc-ac81-a9425960a057";

// The camp's registry: its shipped steps up to the generator, then the new ones, to the nests.
const std::vector<std::string>& kCampStory = camp_story_end::kStoryToTheNests;

// The game against the local server's clock, so the garage, the sawmill and the trader run
// online as they do for a player.
class CampStoryContinuation : public session_test::ServerBackedSession {
protected:
    CampStoryContinuation() : ServerBackedSession("camp-story-continuation") {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }
    // A camp player with the story done up to the generator and what the camp's later steps
    // spend: 5 Wood for the truck, 20 for a sawmill batch, 10 Gas for the scavengers, a gas mask
    // (the nests' daily one) for a nest.
    void BootPastTheGenerator() {
        Boot();
        GameSaveDataV2 progress = harvest_runs::CampStoryPlayer();
        progress.mapsData[MapType::CampHub].completedObjectives.insert(
            progress.mapsData[MapType::CampHub].completedObjectives.end(),
            {harvest_runs::kShedLockObjective, kBunkerLight});
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 25, false);
        stock.collectedResources.emplace_back("Gas", 10, false);
        stock.collectedResources.emplace_back("ZombieNestsGasMask", 1, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave(progress, stock)).Ok());
        RunToHub();
    }
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    void Frames(int count) {
        Within(count, [] { return false; });
    }
    Objective* CurrentObjective() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    // The objective panel has moved the camp on to that step.
    bool Current(const char* id) {
        return Within(900, [&] {
            Objective* current = CurrentObjective();
            return current != nullptr && current->Id() == id && !current->Completed();
        });
    }
    std::string CurrentId() {
        Objective* current = CurrentObjective();
        return current != nullptr ? current->Id() : "<none>";
    }
    IZonesFacade& Zones() { return Project<IZonesFacade>(); }
    bool Done(const char* id) { return Project<IObjectiveSystem>().IsObjectiveCompleted(id); }
    int Held(const std::string& key) {
        const Resource* held = Project<IInventory>().GetResource(key);
        return held != nullptr ? held->Amount() : 0;
    }
    void Later(int seconds) {
        auto& time = Project<ITimeService>();
        time.SetDebugTime(time.DebugTime() + engine::TimeSpan::FromSeconds(seconds));
    }
    ExpeditionLevelSaveData Level(int index) {
        const auto expeditions = Project<ISaveDataService>().LoadData<ExpeditionsSaveData>();
        const auto* level = expeditions->expeditionsData.Find(
            ExpeditionsDictionary::Key(ExpeditionZoneName::VacationDistrict, index));
        return level != nullptr ? *level : ExpeditionLevelSaveData{};
    }
    template <typename T>
    T* Screen() {
        IUIManager* ui = Project<UIManagerProvider>().UIManager;
        return ui != nullptr ? ui->GetDialog<T>() : nullptr;
    }

    // The first garage objective paid, waited out and claimed, as the garage dialog does it.
    void UpgradeTheTruck() {
        IGarageObjectivesService& garage = Project<IGarageObjectivesService>();
        ASSERT_TRUE(garage.CanAffordToStartObjective(0, 0));
        garage.StartObjective(0, 0);
        ASSERT_TRUE(garage.IsObjectiveInProgress(0, 0));
        Later(garage.GetObjectiveSecondsLeft(0, 0) + 1);
        ASSERT_TRUE(Within(120, [&] { return garage.IsObjectiveCompleted(0, 0); }));
        ASSERT_TRUE(garage.TryClaimObjective(0, 0));
    }
    // The player goes into a level of the vacation district as its level card does, falls
    // there, declines the revive and leaves for home; `inTheLevel` runs once the level plays.
    void PlayAndLeave(int level, const std::function<void()>& inTheLevel = {}) {
        Project<IGameStateMachine>().Enter<LoadExpeditionState>(
            ExpeditionZoneName::VacationDistrict, level, ExpeditionType::Expedition);
        IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
        ASSERT_TRUE(Within(900, [&] {
            return session->ActiveStateName() == "ExpeditionState" &&
                   gameplay.GetPlayer() != nullptr && gameplay.Spawner().PlayerHasSpawned();
        })) << session->ActiveStateName();
        if (inTheLevel) {
            inTheLevel();
        }
        gameplay.GetPlayer()->TakeDamage(DamageArgs(999999, nullptr, nullptr));
        ASSERT_TRUE(Within(600, [&] {
            PaidReviveDialog* revive = Screen<PaidReviveDialog>();
            return revive != nullptr && revive->IsActive() && revive->noThanksButton &&
                   revive->noThanksButton->Interactable();
        }));
        Screen<PaidReviveDialog>()->noThanksButton->ForceClick();
        ASSERT_NO_FATAL_FAILURE(LeaveTheResultForHome());
    }
    // One batch of the sawmill: 20 Wood in, waited out, claimed.
    void SawPlanks() {
        ResourceConverter* sawmill =
            SceneResourceConverter(Project<InstantiatorProvider>().Instantiator(), "Wood");
        ASSERT_NE(sawmill, nullptr);
        sawmill->Convert(1.0F);
        ASSERT_TRUE(sawmill->InProgress());
        Later(static_cast<int>(std::ceil(sawmill->GetSecondsLeft())) + 1);
        ASSERT_TRUE(Within(120, [&] { return sawmill->IsCompleted(); }));
        sawmill->Claim();
    }
    // A deal with the camp's trader. Its list offers what the player lacks: with the truck's
    // next garage objective asking for Metal, the Metal for 40 Wood.
    void TradeWithTheTrader() {
        ITradeService& trades = Project<ITradeService>();
        std::string offered;
        for (TradeData& trade : trades.GetTrades(TradeType::Trader)) {
            if (trade.tradeOffer.identifierName == "Metal for wood") {
                ASSERT_TRUE(trades.CanStartTrade(trade));
                trades.StartTrade(trade);
                return;
            }
            offered += " " + trade.tradeOffer.identifierName;
        }
        FAIL() << "the trader offers no Metal, only:" << offered;
    }
    // The district's boss fought as its map card starts the fight, brought down, and the
    // result left for home.
    void DefeatTheHotelBoss() {
        IBossFacade& bosses = Project<IBossFacade>();
        bosses.DataProvider().SetZoneName(ExpeditionZoneName::VacationDistrict);
        bosses.DataProvider().SetCurrentBossType(EnemyType::HotelBoss);
        bosses.DataProvider().SetCurrentBossDifficulty(1);
        bosses.StartBossFightLoad();
        ASSERT_TRUE(Within(900, [&] { return session->ActiveStateName() == "BossFightState"; }));
        BossIntroduction* introduction = nullptr;
        ASSERT_TRUE(Within(300, [&] {
            introduction = session->World().FindObjectOfType<BossIntroduction>();
            return introduction != nullptr && introduction->BossEnemy() != nullptr;
        }));
        ActorEnemy& boss = *introduction->BossEnemy();
        PlayerBehaviour* player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        player->InitHealth(5000);
        // The stick walks the player into the arena's trigger, which wakes the boss.
        engine::Input::SetAxis("Vertical", 1.0F);
        const bool walkedIn =
            Within(60 * 10, [&] { return player->transform()->Position().z >= -2.5F; });
        engine::Input::SetAxis("Vertical", 0.0F);
        ASSERT_TRUE(walkedIn);
        IDamageFacade& damage = Project<IDamageFacade>();
        auto& health = *boss.GetComponent<ActorHealth>();
        ASSERT_TRUE(Within(60 * 60, [&] {
            if (health.Alive() && !health.Invincible()) {
                damage.ApplyDamage(DamageArgs(999999, player, &health));
            }
            return !health.Alive();
        }));
        EXPECT_EQ(bosses.GetKillsCount(EnemyType::HotelBoss), 1);
        ASSERT_NO_FATAL_FAILURE(LeaveTheResultForHome());
    }
    // The run's result screen left, the camp comes back into hub play.
    void LeaveTheResultForHome() {
        ASSERT_TRUE(Within(60 * 20, [&] {
            ExpeditionResultDialog* result = Screen<ExpeditionResultDialog>();
            return result != nullptr && result->IsActive();
        }));
        Screen<ExpeditionResultDialog>()->leaveButton->ForceClick();
        ASSERT_TRUE(Within(900,
                           [&] {
                               return session->ActiveSceneName() == "CampHub" &&
                                      session->ActiveStateName() == "HarvestingState";
                           }))
            << session->ActiveSceneName() << " " << session->ActiveStateName();
    }
    // The panel's tap on the step opens the nests' map, whose first level is entered for a gas
    // mask as its enter panel does; the pause's leave and the result's leave go home.
    void PlayTheFirstNest() {
        CurrentObjective()->OnObjectiveClicked();
        ASSERT_TRUE(Within(60, [&] {
            ZombieNestsMapDialog* map = Screen<ZombieNestsMapDialog>();
            return map != nullptr && map->IsActive();
        }));
        Project<IZombieNestsCoreFacade>().StartZombieNest(1, false, -1);
        ASSERT_TRUE(Within(900, [&] { return session->ActiveStateName() == "ZombieNestState"; }))
            << session->ActiveStateName();
        ZombieNestsPauseDialog* pause = Screen<ZombieNestsPauseDialog>();
        ASSERT_NE(pause, nullptr);
        pause->Open();
        Frames(5);
        ASSERT_NE(pause->leaveAreaButton.Get(), nullptr);
        pause->leaveAreaButton->ForceClick();
        LeaveZombieNestsButton* leave = nullptr;
        ASSERT_TRUE(Within(300, [&] {
            for (auto* button : session->World().FindObjectsOfType<LeaveZombieNestsButton>()) {
                leave = button->gameObject()->ActiveInHierarchy() ? button : leave;
            }
            return leave != nullptr;
        }));
        leave->ForceClick();
        ASSERT_TRUE(Within(900,
                           [&] {
                               return session->ActiveSceneName() == "CampHub" &&
                                      session->ActiveStateName() == "HarvestingState";
                           }))
            << session->ActiveSceneName() << " " << session->ActiveStateName();
    }
    // The panel's tap on the step opens the scavengers' dialog, whose start sends them out.
    void StartAScavenge() {
        CurrentObjective()->OnObjectiveClicked();
        ScavengersDialog* dialog = Screen<ScavengersDialog>();
        ASSERT_TRUE(Within(60, [&] { return dialog != nullptr && dialog->IsActive(); }));
        StartScavengeWidget* start = nullptr;
        ASSERT_TRUE(Within(120, [&] {
            for (auto* widget : session->World().FindObjectsOfType<StartScavengeWidget>()) {
                if (widget->startScavengeButton &&
                    widget->startScavengeButton->gameObject()->ActiveInHierarchy()) {
                    start = widget;
                }
            }
            return start != nullptr;
        }));
        start->startScavengeButton->ForceClick();
    }

    engine::LogCapture log;
};

// From the generator on, each new step becomes current once the one before is done, its deed
// completes it and the next follows; the steps done away from the camp complete as the camp
// loads again (the level's first play, the scavenger's rescue in level 2, the boss's kill, a
// nest played). A start after them asks for the fuse box.
TEST_F(CampStoryContinuation, TheStepsPastTheGeneratorLeadThroughTheCampsFeaturesInTurn) {
    ASSERT_NO_FATAL_FAILURE(BootPastTheGenerator());
    std::vector<std::string> registered;
    for (const auto& objective : Project<IObjectiveSystem>().Objectives()) {
        registered.push_back(objective ? objective->Id() : "<gone>");
    }
    std::vector<std::string> story = kCampStory;
    story.insert(story.end(),
                 {kFuseBox, kCircuitPanel, kWaterValve, kMetalTrade, kMechanicDelivery, kTruckLevel,
                  camp_story_end::kDepotRubbleObjective, camp_story_end::kDepotPlanksObjective,
                  camp_story_end::kDepotRepairObjective, camp_story_end::kCisternPumpObjective,
                  camp_story_end::kCisternZombiesObjective, kCompleteCurrentZone,
                  kCompleteExpeditions, kTruckUpgrades, camp_story_end::kTruckBraceletObjective,
                  camp_story_end::kLookAroundObjective, camp_story_end::kCourierMetalPartsObjective,
                  camp_story_end::kCampRebuildObjective, camp_story_end::kOpenMapObjective});
    // After the map, the coil winder's plate and repair, then the road to the airport and the
    // trip there.
    story.insert(
        story.end(),
        {camp_story_end::kCoilWinderPlateObjective, camp_story_end::kCoilWinderObjective,
         camp_story_end::kAirportRoadObjective, camp_story_end::kTravelToAirportObjective});
    EXPECT_EQ(registered, story) << "the shipped steps first, as they were";

    ASSERT_TRUE(Current(kUpgradeTruck)) << CurrentId();
    EXPECT_EQ(CurrentObjective()->Name(), "Upgrade the truck in the garage");
    ASSERT_NO_FATAL_FAILURE(UpgradeTheTruck());
    EXPECT_TRUE(Done(kUpgradeTruck));

    ASSERT_TRUE(Current(kVisitVacationDistrict)) << CurrentId();
    EXPECT_EQ(CurrentObjective()->Name(), "Drive out to the vacation district");
    EXPECT_TRUE(Zones().IsZoneReachedAndAvailable(ExpeditionZoneName::VacationDistrict))
        << "the district opens with the garage door and the truck as it stands";
    Frames(120);
    EXPECT_FALSE(Done(kVisitVacationDistrict)) << "only a played level completes it";
    ASSERT_NO_FATAL_FAILURE(PlayAndLeave(0));
    EXPECT_TRUE(Level(0).playedAtLeastOnce);
    EXPECT_FALSE(Level(0).isCompleted) << "a visit is enough";

    ASSERT_TRUE(Current(kSawPlanks)) << CurrentId();
    EXPECT_TRUE(Done(kVisitVacationDistrict));
    EXPECT_EQ(CurrentObjective()->Name(), "Saw wooden planks at the sawmill");
    EXPECT_EQ(CurrentObjective()->GetPointsRequirement(), 5);
    ASSERT_NO_FATAL_FAILURE(SawPlanks());
    EXPECT_EQ(Held("WoodenPlank"), 5);

    ASSERT_TRUE(Current(kTrade)) << CurrentId();
    EXPECT_TRUE(Done(kSawPlanks));
    EXPECT_EQ(CurrentObjective()->Name(), "Make a deal with the trader");
    // The Wood a player brings home from the district's piles pays the deal.
    Project<IInventory>().GetResource("Wood")->Add(40, "test");
    ASSERT_NO_FATAL_FAILURE(TradeWithTheTrader());
    EXPECT_EQ(Held("Wood"), 0);

    ASSERT_TRUE(Current(kRescueScavenger)) << CurrentId();
    EXPECT_TRUE(Done(kTrade));
    EXPECT_EQ(CurrentObjective()->Name(), "Rescue the scavenger in the vacation district");
    // Levels 0 and 1 are played through first, as their runs' finishers record them.
    Zones().CompleteLevel(ExpeditionZoneName::VacationDistrict, 0);
    Zones().CompleteLevel(ExpeditionZoneName::VacationDistrict, 1);
    ASSERT_TRUE(Zones().IsLevelUnlocked(ExpeditionZoneName::VacationDistrict, 2));
    // The scavenger waits in level 2; his rescue there saves him as the encounter does, and as
    // the level's last goal it completes the level.
    ASSERT_NO_FATAL_FAILURE(PlayAndLeave(2, [&] { Project<INpcSaving>().SaveNpc(kScavenger); }));
    Zones().CompleteLevel(ExpeditionZoneName::VacationDistrict, 2);

    ASSERT_TRUE(Current(kStartScavenge)) << CurrentId();
    EXPECT_TRUE(Done(kRescueScavenger));
    EXPECT_EQ(CurrentObjective()->Name(), "Send the scavengers out");
    const int gas = Held("Gas");
    ASSERT_NO_FATAL_FAILURE(StartAScavenge());
    EXPECT_TRUE(Project<IScavengersFacade>().Loot().IsScavengeInProgress());
    EXPECT_EQ(Held("Gas"), gas - 10) << "a scavenge's gas";
    ASSERT_TRUE(Within(300, [&] { return Done(kStartScavenge); }));

    ASSERT_TRUE(Current(kDefeatHotelBoss)) << CurrentId();
    EXPECT_EQ(CurrentObjective()->Name(), "Defeat the boss at the hotel");
    EXPECT_TRUE(Zones().IsZoneAllLevelsCompleted(ExpeditionZoneName::VacationDistrict))
        << "the map shows the district's boss";
    Frames(120);
    EXPECT_FALSE(Done(kDefeatHotelBoss)) << "only a kill completes it";
    ASSERT_NO_FATAL_FAILURE(DefeatTheHotelBoss());
    ASSERT_TRUE(Within(900, [&] { return Done(kDefeatHotelBoss); })) << CurrentId();

    ASSERT_TRUE(Current(kVisitZombieNests)) << CurrentId();
    EXPECT_EQ(CurrentObjective()->Name(), "Enter the zombie nests");
    Frames(120);
    EXPECT_FALSE(Done(kVisitZombieNests)) << "only a nest played completes it";
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstNest());
    EXPECT_EQ(Held("ZombieNestsGasMask"), 0) << "the level's mask";
    ASSERT_TRUE(Within(900, [&] { return Done(kVisitZombieNests); })) << CurrentId();
    // The camp's mini-games come next, played in the camp.
    ASSERT_TRUE(Current(kFuseBox)) << CurrentId();

    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    Stop();
    Boot();
    RunToHub();
    EXPECT_TRUE(Current(kFuseBox)) << CurrentId();
    const auto progress = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    for (const std::string& id : kCampStory) {
        EXPECT_THAT(progress->mapsData.At(MapType::CampHub).completedObjectives,
                    ::testing::Contains(id).Times(1));
    }
    EXPECT_THAT(test_support::ErrorLinesOf(log), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game::camp_story_continuation

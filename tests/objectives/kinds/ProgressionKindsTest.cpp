/*
 * Runs the objective kinds that follow the player's progress (zones, expeditions, truck, hubs)
 * against fakes, and checks when they complete, what they show and what reaches the save. A test
 * usually sets the fakes, builds its kinds inside Construct and calls Refresh, which starts the
 * current one. It then changes a fake or raises one of its events and looks at the kind again. The
 * kinds read the same fakes that the test writes, so a value judged at a start has to be set
 * before Refresh, while one followed live or through an event may change afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "config/records/ExpeditionConfigs.h"
#include "config/records/MapConfig.h"
#include "engine/math/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/kinds/CompleteCurrentZoneAllLevels.h"
#include "objectives/kinds/CompleteExpeditionObjective.h"
#include "objectives/kinds/DynamicUpgradeTruckObjective.h"
#include "objectives/kinds/EnterHubObjective.h"
#include "objectives/kinds/LevelUpTruckObjective.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "support/FakeInventory.h"
#include "support/NullZonesFacade.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/combat/enemies/FakeHubMaps.h"
#include "tests/objectives/GarageFakes.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "tests/ui/UiFixture.h"

namespace objectives_test {
namespace {

// Both ids have the form of a GUID and differ in their last digit only. Tests compare against
// kKind to see whether a kind still has the id it was given or has taken a new one.
constexpr const char* kOther = "7c2d9e41-5a3b-4f60-8e17-2b9c4d6a1f01";
constexpr const char* kKind = "7c2d9e41-5a3b-4f60-8e17-2b9c4d6a1f02";
constexpr ExpeditionZoneName kZone = ExpeditionZoneName::VacationDistrict;

// The records of one zone, the last unlocked one, and whether every expedition is done.
class ZoneRecords : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { return maps; }
    game::SpecificExpedition GetLastUnlockedExpedition() override { return {kZone, 0}; }
    // The pointers lead into the vector in records, so a change to a record is seen through a list
    // handed out earlier. CompleteAll refills that vector, and pointers taken before it must not
    // be used after it. A zone without records gives an empty list.
    std::vector<Record*> GetZoneAllLevelsSaveData(Zone zone) override {
        std::vector<Record*> all;
        for (Record& record : records[zone]) {
            all.push_back(&record);
        }
        return all;
    }
    ZoneConfig GetZoneConfig(Zone) override { return config; }
    bool IsAllExpeditionsCompleted() override { return allCompleted; }
    // Searches in level order and gives null when every record is completed, and also when the
    // zone has no records at all.
    Record* GetFirstNotCompletedLevel(Zone zone) override {
        for (Record& record : records[zone]) {
            if (!record.isCompleted) {
                return &record;
            }
        }
        return nullptr;
    }
    // Not derived from records: a test that needs the two to agree has to set both.
    int TotalNonCompleteExpeditions() override { return nonComplete; }
    // Replaces the zone's records instead of adding to them, so a second call also undoes what a
    // test has reopened. The count is cast to an unsigned size and must not be negative.
    void CompleteAll(Zone zone, int count) {
        records[zone].assign(static_cast<std::size_t>(count), Record{});
        for (Record& record : records[zone]) {
            record.isCompleted = true;
        }
    }
    FakeHubMaps maps;
    std::map<Zone, std::vector<Record>> records;
    // One configuration serves all zones, since GetZoneConfig ignores the zone it is asked for.
    std::shared_ptr<ExpeditionZoneConfigEditor> config =
        std::make_shared<ExpeditionZoneConfigEditor>();
    bool allCompleted = false;
    int nonComplete = 0;
};

// A truck look that counts its flashes.
class TruckLook final : public engine::Component,
                        public IVehicleVisualsChanger,
                        public IVehicleVisuals {
public:
    // The component is both the changer and the look it hands out, so a flash asked through either
    // path lands in the same counter.
    IVehicleVisuals* CurrentVisuals() override { return this; }
    void PlayArriveToExpedition(std::function<void()>) override {}
    void StopAnimation() override {}
    void Flash() override { ++flashes; }
    int flashes = 0;
};

// The dialogs opened and looked up, by type; none is there.
class AskedDialogs : public game::testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    using FakeUiManager::OpenDialog;
    // Notes the type and drops the callback; nothing is forwarded to the base, so no dialog
    // appears. The using-declaration above keeps other overloads of the name visible, which this
    // override would hide.
    void OpenDialog(std::type_index type, Callback) override { asked.push_back(type); }
    Dialog* FindDialog(std::type_index type) const override {
        asked.push_back(type);
        return nullptr;
    }
    // Openings and lookups share one list, so their relative order can be compared but not which
    // of the two an entry was. It is mutable because FindDialog is const and still has to note its
    // call.
    mutable std::vector<std::type_index> asked;
};

// The fakes sit in a base class and not in the fixture because bases are built in the order they
// are listed. They exist before the ObjectiveScene constructor receives the bindings, and they
// outlive the scene when the fixture is destroyed.
struct ProgressionFakes {
    Garage garage;
    Truck truck;
    GarageOpenings garageDialogs;
    ZoneRecords zones;
    test_support::FakeInventory inventory;
    test_support::QuietItemsFactory itemsFactory;
    UIManagerProvider uiProvider;
};

class ProgressionKinds : protected ProgressionFakes, public ObjectiveScene {
protected:
    ProgressionKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IGarageObjectivesService>().To<Garage>().FromInstance(garage);
              c.Bind<IGarageProgressService>().To<Truck>().FromInstance(truck);
              c.Bind<IGarageDialogs>().To<GarageOpenings>().FromInstance(garageDialogs);
              c.Bind<IZonesFacade>().To<ZoneRecords>().FromInstance(zones);
              c.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
              c.Bind<IItemsFactory>().To<test_support::QuietItemsFactory>().FromInstance(
                  itemsFactory);
              c.Bind<UIManagerProvider>().FromInstance(uiProvider);
          }) {
        configs.service.Load();
        // The handler turns each progress update into text, for example 2 collected of 3 required
        // into "2/3". It captures this, so the subscription is kept in a member and ends with the
        // fixture.
        reporting_ = engine::ScopedSubscription(
            system().OnObjectiveProgressUpdated(), [this](Objective& objective) {
                reports.push_back(std::to_string(objective.PointsCollected()) + "/" +
                                  std::to_string(objective.GetPointsRequirement()));
            });
    }
    // Only inside Construct.
    template <typename Kind>
    Kind& AddKind(const std::string& id = kKind) {
        engine::GameObject* object = world.CreateGameObject("Kind " + id);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        // Set after AddComponent has returned, so the kind's constructor cannot see these values;
        // only steps that come later, such as its construction by the scene or its start, can rely
        // on them.
        kind->id = id;
        kind->showCompassArrows = false;
        return *kind;
    }
    // The kind alone in the scene's list, started as the panel starts it.
    template <typename Kind, typename Set>
    Kind& StartAlone(Set set) {
        // Filled inside the callback and returned after it. The set function runs there too,
        // before the kind is listed and before Refresh starts it, which is the place for fields
        // and for subscriptions that must catch events of the start.
        Kind* kind = nullptr;
        Construct([&] {
            kind = &AddKind<Kind>();
            set(*kind);
            AddRegistry({kind});
        });
        Refresh();
        return *kind;
    }
    // Looks only in the camp hub's list of completed ids. That list is also writable through
    // saves, which is how tests plant an earlier completion.
    bool Saved(const std::string& id) {
        const std::vector<std::string>& done = saves.Completed(MapType::CampHub);
        return std::find(done.begin(), done.end(), id) != done.end();
    }

    std::vector<std::string> reports;  // each as the panel shows it, "collected/required"

private:
    // Declared after reports, so it is destroyed first and no update can reach a vector that is
    // already gone.
    engine::ScopedSubscription reporting_;
};

// In the cases listed, the kind completes when it does not continue for the next zone or when all
// expeditions are done; it stays open only when it continues and some expedition is left.
struct ZoneCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool continueObjectiveForNextZone;
    bool allExpeditionsCompleted;
    bool completes;
};

const ZoneCase kZoneCases[] = {
    {"ContinuingItStaysCurrentForTheNextZone", true, false, false},
    {"ContinuingItCompletesOnceEveryExpeditionIs", true, true, true},
    {"NotContinuingItCompletesAtItsStart", false, false, true},
};

// The shared fixture is already a test class, so the parameter comes in through WithParamInterface
// and not through TestWithParam, which would bring in a second test base.
class CurrentZoneKind : public ProgressionKinds, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CurrentZoneKind, AZoneOfFiveCompletedLevelsShowsFiveOfFive) {
    zones.CompleteAll(kZone, 5);
    // Has to be set before StartAlone, because the kind is judged during the start.
    zones.allCompleted = GetParam().allExpeditionsCompleted;
    auto& kind = StartAlone<CompleteCurrentZoneAllLevels>([](CompleteCurrentZoneAllLevels& k) {
        k.continueObjectiveForNextZone = GetParam().continueObjectiveForNextZone;
    });
    // Stops the test before front() is called on an empty vector.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), "5/5");
    EXPECT_EQ(kind.Completed(), GetParam().completes);
    EXPECT_EQ(Saved(kKind), GetParam().completes);
    // Holds for the completed cases as well: completing does not by itself move the system on to
    // another objective.
    EXPECT_EQ(system().GetCurrentObjective(), &kind);
    EXPECT_EQ(kind.Name(), CompleteCurrentZoneAllLevels::kTitleKey);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentZoneKind, ::testing::ValuesIn(kZoneCases),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProgressionKinds, TheZoneKindCountsTheZonesRecordsOnlyAtItsStart) {
    zones.CompleteAll(kZone, 3);
    // The third of three records is reopened, which gives 2 of 3 at the start.
    zones.records[kZone][2].isCompleted = false;
    auto& kind = StartAlone<CompleteCurrentZoneAllLevels>(
        [](CompleteCurrentZoneAllLevels& k) { k.continueObjectiveForNextZone = false; });
    EXPECT_EQ(kind.PointsCollected(), 2);
    EXPECT_EQ(kind.GetPointsRequirement(), 3);
    // Writes the record without any event. The points are computed anew when asked and read 3 at
    // once, but completion is decided at a start, so it takes the next Refresh.
    zones.records[kZone][2].isCompleted = true;
    EXPECT_EQ(kind.PointsCollected(), 3) << "the panel follows the records at once";
    EXPECT_FALSE(kind.Completed()) << "judged only when it starts";
    Refresh();
    EXPECT_TRUE(kind.Completed());
}

TEST_F(ProgressionKinds, AllExpeditionsDoneCompletesTheExpeditionKindAtZeroOfZeroUnderANewId) {
    zones.allCompleted = true;
    zones.nonComplete = 0;
    std::vector<std::string> completions;
    auto& kind = StartAlone<CompleteExpeditionObjective>([&](CompleteExpeditionObjective& k) {
        // Subscribed inside the setup because the kind completes during StartAlone; a subscription
        // made afterwards would miss the event.
        k.OnObjectiveCompleted().Subscribe(
            [&](const std::string& id) { completions.push_back(id); });
    });
    EXPECT_EQ(reports, (std::vector<std::string>{"0/0"}));
    EXPECT_TRUE(kind.Completed());
    // The event carries the id the kind had when it completed, exactly once. The new id checked
    // below is in place only afterwards, so listeners can still match the old one.
    EXPECT_EQ(completions, (std::vector<std::string>{kKind}));
    EXPECT_TRUE(saves.Completed(MapType::CampHub).empty()) << "the save keeps no completion";
    EXPECT_NE(kind.Id(), kKind);
    EXPECT_TRUE(engine::Guid::Parse(kind.Id()).has_value()) << kind.Id();
    EXPECT_EQ(system().GetFirstNotCompletedObjective(), nullptr) << "done for this scene";
}

TEST_F(ProgressionKinds, TheExpeditionKindWaitsWhileSomeExpeditionIsOpen) {
    zones.nonComplete = 4;
    auto& kind = StartAlone<CompleteExpeditionObjective>([](CompleteExpeditionObjective&) {});
    EXPECT_EQ(kind.GetPointsRequirement(), 4);
    EXPECT_FALSE(kind.Completed());
    // The id is replaced on completion only; with 4 expeditions open it is still the one given.
    EXPECT_EQ(kind.Id(), kKind);
}

TEST_F(ProgressionKinds, AZoneTapOpensTheMapThenTheLevelsOnlyWhenTheZoneHasAnOpenLevel) {
    engine::UiTestScene uiScene;
    AskedDialogs ui(uiScene.RootCanvas());
    uiProvider.UIManager = &ui;
    Objective* zone = nullptr;
    Objective* expedition = nullptr;
    // The kinds are neither listed nor refreshed: a tap has to work without the kind being
    // current.
    Construct([&] {
        zone = &AddKind<CompleteCurrentZoneAllLevels>(kKind);
        expedition = &AddKind<CompleteExpeditionObjective>(kOther);
    });
    const std::vector<std::type_index> mapOnly = {typeid(ExpeditionMapDialog)};
    const std::vector<std::type_index> mapAndLevels = {typeid(ExpeditionMapDialog),
                                                       typeid(ExpeditionZoneLevelsDialog)};
    for (Objective* kind : {zone, expedition}) {
        // Done again for each kind, since the previous round left the second level open.
        zones.CompleteAll(kZone, 2);
        ui.asked.clear();
        kind->OnObjectiveClicked();
        EXPECT_EQ(ui.asked, mapOnly) << kind->Id() << ": every level done";
        // With the second of two levels open, GetFirstNotCompletedLevel finds a record, and the
        // levels dialog follows the map in the list.
        zones.records[kZone][1].isCompleted = false;
        ui.asked.clear();
        kind->OnObjectiveClicked();
        EXPECT_EQ(ui.asked, mapAndLevels) << kind->Id();
    }
    // The dialogs are local to the test while the provider belongs to the fixture, so the pointer
    // is taken back before they are destroyed.
    uiProvider.UIManager = nullptr;
}

TEST_F(ProgressionKinds, TheTruckKindShowsTheLevelFromOneAndCompletesAtItsTarget) {
    // Levels are stored from zero and shown from one: level 1 with target 2 reads "2/3", and
    // reaching level 2 reads "3/3".
    truck.level = 1;
    auto& kind =
        StartAlone<LevelUpTruckObjective>([](LevelUpTruckObjective& k) { k.targetLevel = 2; });
    EXPECT_EQ(reports, (std::vector<std::string>{"2/3"}));
    EXPECT_FALSE(kind.Completed());
    truck.levelUpdated.Raise(1);
    EXPECT_FALSE(kind.Completed()) << "a level below the target";
    // The level is changed before the event is raised, so the fake and the event's argument agree
    // whichever of them the kind reads.
    truck.level = 2;
    truck.levelUpdated.Raise(2);
    EXPECT_TRUE(kind.Completed());
    EXPECT_EQ(reports.back(), "3/3");
}

TEST_F(ProgressionKinds, TheTruckKindIsJudgedEachFrameOnlyWhileCurrent) {
    LevelUpTruckObjective* kind = nullptr;
    Objective* other = nullptr;
    Construct([&] {
        other = &AddObjective("Other", kOther);
        kind = &AddKind<LevelUpTruckObjective>();
        kind->targetLevel = 1;
        AddRegistry({other, kind});
    });
    Refresh();
    // Meets the target of 1 without raising levelUpdated, so only a check made by frame or at a
    // start could notice it.
    truck.level = 1;
    test_support::RunWorldFrames(world, 1, 0.02F);
    EXPECT_FALSE(kind->Completed()) << "another objective is current";
    other->CompleteObjective();
    Refresh();
    EXPECT_TRUE(kind->Completed()) << "at its start";
}

TEST_F(ProgressionKinds, TheTruckClickPansUntilTheGarageIsOpenThenOpensTheGarage) {
    TruckLook* look = nullptr;
    LevelUpTruckObjective* kind = nullptr;
    Construct([&] {
        engine::GameObject* truckObject = world.CreateGameObject("Truck");
        look = truckObject->AddComponent<TruckLook>();
        kind = &AddKind<LevelUpTruckObjective>();
        kind->targetLevel = 3;
        kind->vehicleVisualsChanger = look;
        AddRegistry({kind});
    });
    Refresh();
    test_support::RunWorldFrames(world, 1, 0.02F);
    ASSERT_EQ(kind->FollowTarget(), look->transform()) << "the truck's look is found";
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();

    kind->OnObjectiveClicked();
    // The click's effect is looked at after five frames, a tenth of a second of world time, and
    // not right after the call.
    test_support::RunWorldFrames(world, 5, 0.02F);
    EXPECT_EQ(cinematics.objectivePans, (std::vector<std::string>{kKind}));
    EXPECT_EQ(garageDialogs.opened, 0);
    kind->OnCameraPanned();
    EXPECT_EQ(look->flashes, 1);

    // The garage counts as open once this id is in the camp hub's completed list. The same click
    // then opens the garage dialog, and the number of pans stays at 1.
    saves.Completed(MapType::CampHub).push_back(UpgradeTruckObjective::kGarageOpenedObjectiveId);
    kind->OnObjectiveClicked();
    test_support::RunWorldFrames(world, 5, 0.02F);
    EXPECT_EQ(garageDialogs.opened, 1);
    EXPECT_EQ(cinematics.objectivePans.size(), 1U) << "no pan once the garage is open";
}

TEST_F(ProgressionKinds, ADynamicTruckUpgradeStartedTwiceStartsOnceAndRepeatsAfterItsCompletion) {
    DynamicUpgradeTruckObjective* kind = nullptr;
    Construct([&] {
        kind = &AddKind<DynamicUpgradeTruckObjective>();
        AddRegistry({kind});
    });
    // Planted after construction and before the first start, which has to remove it; otherwise the
    // repeated upgrade would still count as done.
    saves.Completed(MapType::CampHub).push_back(kKind);
    int starts = 0;
    const engine::ScopedSubscription started(kind->OnObjectiveStarted(),
                                             [&](const std::string&) { ++starts; });
    kind->StartObjective();
    kind->StartObjective();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(saves.Completed(MapType::CampHub).empty()) << "an earlier completion forgotten";

    // Completes the kind through the garage. The save stays empty and the id changes, so the next
    // StartObjective counts as a fresh start, raises the event a second time and clears the
    // completed state.
    garage.Claim(0, 0);
    EXPECT_TRUE(kind->Completed());
    EXPECT_TRUE(saves.Completed(MapType::CampHub).empty());
    EXPECT_NE(kind->Id(), kKind);
    kind->StartObjective();
    EXPECT_EQ(starts, 2) << "reached again after its completion";
    EXPECT_FALSE(kind->Completed());
}

TEST_F(ProgressionKinds, EnteringTheKindsHubCompletesItEvenBeforeItIsCurrent) {
    auto island = std::make_shared<MapConfig>();
    island->mapType = MapType::WendriksIslandHub;
    auto camp = std::make_shared<MapConfig>();
    camp->mapType = MapType::CampHub;
    EnterHubObjective* kind = nullptr;
    Construct([&] {
        // Listed first and left open, so the hub kind is not the current objective when the map is
        // entered.
        Objective& other = AddObjective("Other", kOther);
        kind = &AddKind<EnterHubObjective>();
        kind->mapConfig = engine::AssetRef<MapConfig>("Island", island);
        AddRegistry({&other, kind});
    });
    Refresh();
    zones.maps.enterMap.Raise(*camp);
    EXPECT_FALSE(kind->Completed()) << "another hub";
    zones.maps.enterMap.Raise(*island);
    EXPECT_TRUE(kind->Completed());
    // The completion is stored in the camp hub's list although the hub entered was the island.
    EXPECT_TRUE(Saved(kKind));
}

TEST_F(ProgressionKinds, KindsMissingTheirReferencesAreLogged) {
    // There is no Refresh: both errors have to be logged by construction alone.
    Construct([&] {
        AddKind<EnterHubObjective>("7c2d9e41-5a3b-4f60-8e17-2b9c4d6a1f03");
        AddKind<LevelUpTruckObjective>("7c2d9e41-5a3b-4f60-8e17-2b9c4d6a1f04");
    });
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "has no map configuration; it stays incomplete"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "has no truck looks; the camera has no truck to show"));
}

}  // namespace
}  // namespace objectives_test

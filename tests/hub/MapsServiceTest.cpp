/*
 * Checks the service that decides which maps are unlocked, finds the map a zone belongs to, shows
 * badges and moves the player between hubs. The fakes for saving, highlighting and state changes
 * write their steps into one shared journal, so a test can compare the order across all three.
 * Loading does not finish by itself: the fake machine keeps the load parameters, and the test
 * calls Done on them to play the end of the load.
 */
#include <gmock/gmock.h>

#include "config/records/MapConfig.h"
#include "engine/core/Log.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "hub/maps/MapsService.h"
#include "objectives/IObjectiveHighlight.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr const char* kCampUnlock = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kAirportFirst = "d2e3f4a5-1111-4222-8333-944455566601";
constexpr const char* kAirportSecond = "d2e3f4a5-1111-4222-8333-944455566602";

// Every step the maps service takes, in one journal.
struct Journal {
    std::vector<std::string> steps;
};

class JournalSaves : public test_support::FakeSaveDataService {
public:
    explicit JournalSaves(Journal& journal) : journal_(journal) {}
    // The base class still does the save, so tests can look at both the order and the saved text.
    SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) override {
        journal_.steps.push_back("save");
        return FakeSaveDataService::SaveData(std::move(record));
    }

private:
    Journal& journal_;
};

class JournalHighlight : public IObjectiveHighlight {
public:
    explicit JournalHighlight(Journal& journal) : journal_(journal) {}
    bool IsObjectiveHighlighted() override { return false; }
    void SetObjectiveHighlighted(bool on) override {
        journal_.steps.push_back(on ? "highlight on" : "highlight off");
    }

private:
    Journal& journal_;
};

// One object plays both the state machine and the entry to hub play, so their steps land in the
// journal in true order. A load is noted and kept, and no state is ever active.
class JournalMachine : public IGameStateMachine, public IHarvestingStateEntry {
public:
    explicit JournalMachine(Journal& journal) : journal_(journal) {}
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return enter_; }
    engine::Event<IState*>& OnStateExit() override { return exit_; }
    void RebootGame() override {}
    void EnterLoadSceneState(LoadSceneParameters parameters) override {
        // The scene name must be read before the parameters are moved away on the next line.
        journal_.steps.push_back("load " + parameters.SceneToLoad);
        loaded = std::move(parameters);
    }
    void EnterHarvestingState() override { journal_.steps.push_back("hub play"); }
    std::optional<LoadSceneParameters> loaded;

protected:
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }

private:
    Journal& journal_;
    engine::Event<IState*> enter_;
    engine::Event<IState*> exit_;
};

// The shipped map configurations, the camp keeping only two of its zones and the airport
// listing one of those and the one the camp gave up.
class MapsServiceTest : public ::testing::Test {
protected:
    MapsServiceTest() {
        // The edits must come before Load, or the service would read the unchanged files. Removing
        // ShoppingMall here leaves that zone to the airport.
        data.Edit("configs/maps/CampHubMap.json", "\"Zone ShoppingMall\",", "");
        // The new text ends the GUID list and opens a zone list without closing it; the bracket
        // that closed the old list now closes the zones, which keeps the JSON valid.
        data.Edit("configs/maps/AirportHubMap.json", "\"94d06d22-bc90-4eb0-b42d-40c3c596e8be\"",
                  std::string("\"\", \"") + kAirportFirst + "\", \"" + kAirportSecond +
                      "\"], \"expeditionZones\": [\"Zone TrainCrash\", \"Zone ShoppingMall\"");
        rig.service.Load();
    }
    // Indexing adds a record when the map has none, so a test that needs a missing record must not
    // come through here.
    MapSaveData& Map(MapType type) { return saves.LoadData<GameSaveDataV2>()->mapsData[type]; }
    ConfigPtr<MapConfig> Config(MapType type) { return rig.service.GetMapConfig(type); }

    engine::LogCapture log;
    config_test::DataCopy data;
    // The order of these members matters: the rig reads from the copy above it, the fakes write to
    // the journal, and the service takes the fakes and the rig, so each is built after what it
    // uses.
    config_test::ServiceRig rig{data.Root()};
    Journal journal;
    JournalSaves saves{journal};
    JournalHighlight highlight{journal};
    JournalMachine machine{journal};
    MapsService service{saves, rig.service, machine, highlight, machine};
};

TEST_F(MapsServiceTest, AnyListedGuidCompletedOnAnyMapUnlocksAndAnEmptyListNever) {
    EXPECT_FALSE(service.IsMapUnlocked(MapType::CampHub));
    EXPECT_FALSE(service.IsMapUnlocked(MapType::AirportHub));
    // The airport's GUID is recorded under the camp, and the camp's under a third map: where an
    // objective was completed does not matter, and one of the airport's two is enough.
    Map(MapType::CampHub).completedObjectives.push_back(kAirportSecond);
    Map(MapType::WendriksIslandHub).completedObjectives.push_back(kCampUnlock);
    EXPECT_TRUE(service.IsMapUnlocked(MapType::AirportHub));
    EXPECT_TRUE(service.IsMapUnlocked(MapType::CampHub));
    EXPECT_FALSE(service.IsMapUnlocked(MapType::WendriksIslandHub));

    // The empty GUID of the airport's list matches nothing, not even an empty record entry.
    MapConfig empty;
    Map(MapType::AirportHub).completedObjectives.push_back("");
    EXPECT_FALSE(service.IsMapUnlocked(empty));
}

TEST_F(MapsServiceTest, AMapTypeWithoutConfigurationIsLoggedAndLocked) {
    EXPECT_FALSE(service.IsMapUnlocked(MapType::ZombieNest));
    EXPECT_TRUE(log.Contains("Map config for id ZombieNest was not found"));
}

TEST_F(MapsServiceTest, AZoneListedByTwoHubsTakesTheUnlockOfTheLowerMapType) {
    // Both hubs list TrainCrash and the lower map type wins. A zone that no hub lists, such as
    // Museum below, gives null, so callers must test for it.
    EXPECT_EQ(service.GetMapConfigByZoneName(ExpeditionZoneName::TrainCrash)->mapType,
              MapType::CampHub);
    EXPECT_EQ(service.GetMapConfigByZoneName(ExpeditionZoneName::ShoppingMall)->mapType,
              MapType::AirportHub);
    EXPECT_EQ(service.GetMapConfigByZoneName(ExpeditionZoneName::Museum), nullptr);

    // This unlocks the airport alone. TrainCrash stays locked although the airport lists it too,
    // because the camp counts as its parent.
    Map(MapType::CampHub).completedObjectives.push_back(kAirportFirst);
    EXPECT_FALSE(service.IsZoneParentMapUnlocked(ExpeditionZoneName::TrainCrash));
    EXPECT_TRUE(service.IsZoneParentMapUnlocked(ExpeditionZoneName::ShoppingMall));
    EXPECT_FALSE(service.IsZoneParentMapUnlocked(ExpeditionZoneName::Museum));
}

TEST_F(MapsServiceTest, EnteringAMapTurnsTheHighlightOffSavesRaisesClearsTheBadgeThenLoads) {
    Map(MapType::AirportHub);  // a fresh record shows the badge
    ASSERT_TRUE(service.IsMapBadgeActive(MapType::AirportHub));
    // The handler looks at the badge while EnterMap is still running, which shows that the event
    // is raised before the badge is cleared. The subscription has to stay alive until then.
    const engine::ScopedSubscription entered(service.OnEnterMap(), [&](const MapConfig& config) {
        journal.steps.push_back(
            std::string("entered ") + EnumText(config.mapType) +
            (service.IsMapBadgeActive(config.mapType) ? " badge on" : " badge off"));
    });
    service.EnterMap(Config(MapType::AirportHub));
    EXPECT_FALSE(service.IsMapBadgeActive(MapType::AirportHub));
    ASSERT_TRUE(machine.loaded.has_value());
    machine.loaded->Done();

    EXPECT_THAT(journal.steps, ElementsAre("highlight off", "save", "entered AirportHub badge on",
                                           "load AirportHub", "hub play"));
    EXPECT_TRUE(machine.loaded->UseCurtain);
    EXPECT_EQ(machine.loaded->CurtainFadeTime, 0.0F);
    EXPECT_EQ(service.GetCurrentMap(), MapType::AirportHub);
    // The saved text already names the new hub, so the current map is set before the save;
    // AirportHub is written as its number, 4.
    EXPECT_NE(saves.documents.at(GameSaveDataV2::Type().Key()).find("\"currentHub\":4"),
              std::string::npos);
}

TEST_F(MapsServiceTest, TheCampNeverShowsABadgeAndAMapWithoutRecordShowsNone) {
    Map(MapType::CampHub).isEnteredOnce = true;
    EXPECT_FALSE(service.IsMapBadgeActive(MapType::CampHub));
    saves.LoadData<GameSaveDataV2>()->mapsData.Remove(MapType::WendriksIslandHub);
    service.SetMapBadgeActive(MapType::WendriksIslandHub, true);
    EXPECT_FALSE(service.IsMapBadgeActive(MapType::WendriksIslandHub));
}

TEST_F(MapsServiceTest, LoadingTheCurrentMapEntersHubPlayThenCallsBackAndKeepsTheHub) {
    saves.LoadData<GameSaveDataV2>()->currentHub = MapType::WendriksIslandHub;
    bool done = false;
    service.LoadCurrentMap([&] {
        journal.steps.push_back("done");
        done = true;
    });
    machine.loaded->Done();
    EXPECT_TRUE(done);
    // Unlike entering a map, this neither saves nor touches the highlight, and the callback comes
    // after hub play has begun.
    EXPECT_THAT(journal.steps, ElementsAre("load WendriksIslandHub", "hub play", "done"));
    EXPECT_EQ(machine.loaded->CurtainFadeTime, 0.5F);

    // An empty callback is allowed; the load then ends with hub play.
    service.LoadCurrentMap({});
    machine.loaded->Done();
    EXPECT_EQ(journal.steps.back(), "hub play");
}

TEST_F(MapsServiceTest, AHubWithoutSceneOrAMissingConfigurationIsLoggedNotUsed) {
    saves.LoadData<GameSaveDataV2>()->currentHub = MapType::Unknown;
    EXPECT_EQ(service.GetCurrentHubSceneName(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The current hub Unknown has no scene"));

    // A null configuration stops both calls before their first step: nothing is saved, highlighted
    // or loaded, and the hub stays as it was.
    service.SetCurrentMap(nullptr);
    service.EnterMap(nullptr);
    EXPECT_TRUE(journal.steps.empty());
    EXPECT_EQ(service.GetCurrentMap(), MapType::Unknown);
}

}  // namespace
}  // namespace game

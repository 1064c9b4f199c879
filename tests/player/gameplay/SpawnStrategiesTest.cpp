/*
 * Runs the spawn strategies of the camp, the tutorial zone, the expedition, the airport and the
 * island against fakes, and checks where and in what order the player is placed. The simple
 * strategies need just a spawner that keeps positions. The airport and island ones touch many
 * systems, so their fakes all write into one shared journal, and comparing it whole checks the
 * order across systems. Arrivals are held as callbacks: a test starts a sequence, reads the
 * journal, then calls the callback to end the truck's drive or the plane's landing. Destroying a
 * strategy plays the part of replacing it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICinematicPlayer.h"
#include "foundation/contracts/objectives/IObjectiveOrder.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/gameplay/AirportSpawnStrategy.h"
#include "player/gameplay/CampHubSpawnStrategy.h"
#include "player/gameplay/ExpeditionSpawnStrategy.h"
#include "player/gameplay/IslandHubSpawnStrategy.h"
#include "player/gameplay/TutorialZoneSpawnStrategy.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietMap.h"
#include "tests/player/core/CoreDoubles.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/map/MapProvider.h"

namespace game {
namespace {

// Remembers where it was asked to place the player.
class RecordingSpawner final : public IPlayerSpawnerService {
public:
    // Derived from the kept positions, so a test that clears the list also makes the player count
    // as not spawned.
    bool PlayerHasSpawned() const override { return !spawnedAt.empty(); }
    IPlayerSpawnStrategy* Strategy() override { return nullptr; }
    engine::Event<>& OnPlayerSpawned() override { return spawned; }
    void SpawnAt(const engine::Vector3& position) override { spawnedAt.push_back(position); }
    void StartSpawnSequence() override {}
    engine::Vector3 GetCurrentSpawnSpot() override { return engine::Vector3::zero; }

    std::vector<engine::Vector3> spawnedAt;
    engine::Event<> spawned;

protected:
    // The strategies under test are built directly, so a request for a factory is a mistake and
    // ends the program.
    IPlayerSpawnStrategyFactory& StrategyFactory() override { std::abort(); }
    void DisposeStrategy() override {}
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy>) override {}
};

struct FixedOrder final : IObjectiveOrder {
    bool IsFirstObjectivePending() override { return firstPending; }
    bool firstPending = false;
};

class CampHubSpawn : public ::testing::Test {
protected:
    // The two spots differ from each other and from the origin, so a test can tell the right one
    // from the wrong one and from the origin that is read when a transform is gone.
    CampHubSpawn() {
        car->SetPosition({-14.0F, 0.0F, -14.0F});
        centre->SetPosition({1.0F, 0.0F, 2.0F});
    }
    engine::World world;
    engine::Transform* car = world.CreateGameObject("CarSpawn")->transform();
    engine::Transform* centre = world.CreateGameObject("CenterSpawn")->transform();
    RecordingSpawner spawner;
    FixedOrder objectives;
};

TEST_F(CampHubSpawn, ThePlayerArrivesByTheCarOnlyBeforeTheFirstObjective) {
    const struct {
        const char* name;
        bool firstPending;
        bool byCar;
    } cases[] = {
        {"no objective completed yet", true, true},
        {"the first objective completed, or none at all", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        objectives.firstPending = c.firstPending;
        CampHubSpawnStrategy strategy(spawner, objectives, *car, *centre);
        spawner.spawnedAt.clear();
        strategy.StartSpawnSequence();
        const engine::Vector3 expected = c.byCar ? car->Position() : centre->Position();
        // An assertion that stops the test, because front() on an empty vector is undefined.
        ASSERT_EQ(spawner.spawnedAt.size(), 1U);
        EXPECT_EQ(spawner.spawnedAt.front(), expected);
        EXPECT_EQ(strategy.GetCurrentSpawnSpot(), expected) << "a revive comes back there too";
    }
}

TEST_F(CampHubSpawn, ASpawnTransformGoneWithItsSceneIsLoggedAndReadsAsTheOrigin) {
    CampHubSpawnStrategy strategy(spawner, objectives, *car, *centre);
    // The first objective is not pending here, so the centre is the spot the strategy reads;
    // destroying the car's object would not reach the error.
    centre->gameObject()->Destroy();
    engine::LogCapture log;
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), engine::Vector3::zero);
    EXPECT_TRUE(log.Contains("centerSpawn"));
}

TEST_F(CampHubSpawn, TheTutorialZonePlacesAtItsStartUntilTheTutorialIsCompletedThenAtTheCamp) {
    test_support::FakeSaveDataService saves;
    // The fixture's transforms change roles here: the centre is the camp and the car's spot is the
    // tutorial's start.
    TutorialZoneSpawnStrategy strategy(spawner, saves, *centre, *car);
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), car->Position()) << "the tutorial's start";
    // Added to the loaded record after the strategy was built and had already answered once. The
    // sequence below still goes to the camp, so the strategy looks at the save on each call and
    // does not keep its first answer.
    saves.LoadData<GameSaveDataV2>()->completedTutorials.push_back("BreakingResourceTutorial");
    strategy.StartSpawnSequence();
    ASSERT_EQ(spawner.spawnedAt.size(), 1U);
    EXPECT_EQ(spawner.spawnedAt.front(), centre->Position()) << "the camp";
}

TEST(ExpeditionSpawn, TheBuilderPlacesThePlayerAndARevivalComesBackToTheGivenPoint) {
    RecordingSpawner spawner;
    ExpeditionSpawnStrategy strategy(spawner, {4.0F, 0.0F, 9.0F});
    // The sequence places nobody, because on an expedition the builder does that; the strategy
    // just holds the point for a later revive.
    strategy.StartSpawnSequence();
    EXPECT_TRUE(spawner.spawnedAt.empty());
    EXPECT_EQ(strategy.GetCurrentSpawnSpot(), (engine::Vector3{4.0F, 0.0F, 9.0F}));
}

// Everything the airport's entry does, in order, as one line each.
using Journal = std::vector<std::string>;

class JournalSpawner final : public IPlayerSpawnerService {
public:
    explicit JournalSpawner(Journal& journal) : journal_(journal) {}
    bool PlayerHasSpawned() const override { return false; }
    IPlayerSpawnStrategy* Strategy() override { return nullptr; }
    engine::Event<>& OnPlayerSpawned() override { return spawned_; }
    // Only x is written, cut to a whole number, so the spots in these tests lie at different whole
    // x values: a spawn at x = 2 reads "spawn 2".
    void SpawnAt(const engine::Vector3& at) override {
        journal_.push_back("spawn " + std::to_string(static_cast<int>(at.x)));
    }
    void StartSpawnSequence() override {}
    engine::Vector3 GetCurrentSpawnSpot() override { return engine::Vector3::zero; }

protected:
    IPlayerSpawnStrategyFactory& StrategyFactory() override { std::abort(); }
    void DisposeStrategy() override {}
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy>) override {}

private:
    Journal& journal_;
    engine::Event<> spawned_;
};

// One object answers for sound, navigation, enemies, input and the map, so calls to different
// systems land in a single journal in the order they were made. Members that write nothing are
// there to satisfy the interfaces, and a call to one of them goes unnoticed by the tests.
class JournalWorld final : public ISounds,
                           public INavigationService,
                           public IEnemyPauses,
                           public IInputService,
                           public test_support::QuietMap {
public:
    explicit JournalWorld(Journal& journal) : journal_(journal) {
        events_.expeditionArriveTruck = "truck";
    }
    // Sounds.
    void SetSoundSettings() override {}
    void SetMusicSettings() override {}
    void InitVolumes() override {}
    float SoundVolume() const override { return 1.0F; }
    void SetSoundVolume(float) override {}
    float MusicVolume() const override { return 1.0F; }
    void SetMusicVolume(float) override {}
    const game::Events& Events() const override { return events_; }
    void Play2D(std::string_view, const engine::SoundParameters&) override {}
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters&) override {
        journal_.push_back("sound " + std::string(event));
    }
    // Navigation.
    void RequestLocalRescan(engine::Vector3, float) override {}
    // The task is already finished when it is returned, so code that awaits it can go on without a
    // frame being run, and the journal can be compared right after the call.
    engine::Task<void> GlobalRescan() override {
        journal_.push_back("rescan");
        return engine::CompletedTask();
    }
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    // Enemies.
    void PauseAllCombat(bool value) override {
        journal_.push_back(std::string("enemy combat ") + (value ? "paused" : "on"));
    }
    void PauseAllNavigation(bool value) override {
        journal_.push_back(std::string("enemy walking ") + (value ? "paused" : "on"));
    }
    // Input.
    engine::Event<bool>& OnInputToggle() override { return toggle_; }
    bool InputExists() const override { return false; }
    engine::Vector2 InputDirection() const override { return {}; }
    bool Enabled() const override { return true; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool value) override {
        journal_.push_back(std::string("input ") + (value ? "on" : "off"));
    }
    void ResetInput() override {}
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return direction_; }
    // Map.
    void SetMapLocation(MapLocation location) override {
        journal_.push_back("location " + std::to_string(static_cast<int>(location)));
    }

private:
    Journal& journal_;
    game::Events events_;
    engine::Event<bool> toggle_;
    engine::Event<engine::Vector2> direction_;
};

// The truck: its arrival ends when the test says so.
class FakeTruck final : public engine::Component, public IVehicleVisualsChanger, IVehicleVisuals {
public:
    IVehicleVisuals* CurrentVisuals() override { return this; }
    // Keeps the callback without calling it, which leaves the sequence in the middle of the
    // arrival until the test calls arrived.
    void PlayArriveToExpedition(std::function<void()> onEnd) override {
        journal->push_back("truck arrives");
        arrived = std::move(onEnd);
    }
    void StopAnimation() override { journal->push_back("truck stops"); }
    void Flash() override {}

    // Set by the fixture after AddComponent has made the truck. It has to be set before a sequence
    // starts, since the calls above use it unchecked.
    Journal* journal = nullptr;
    std::function<void()> arrived;
};

// Rules A, B, C at x = 1, 2, 3; the truck's own spot at x = 9.
class AirportSpawn : public ::testing::Test {
protected:
    AirportSpawn() {
        truck->journal = &journal;
        truckSpot->SetPosition({9.0F, 0.0F, 0.0F});
        mapProvider.Map = &world;
        const MapLocation locations[] = {MapLocation::Hub, MapLocation::Bunker,
                                         MapLocation::AirportInterior};
        for (int i = 0; i < 3; ++i) {
            engine::Transform* spot = scene.CreateGameObject("Rule")->transform();
            spot->SetPosition({static_cast<float>(i + 1), 0.0F, 0.0F});
            // For i = 2 this gives objective "C", the spot at x = 3 and the location
            // AirportInterior.
            rules.push_back({std::string(1, static_cast<char>('A' + i)), spot, locations[i]});
        }
    }
    // The strategy is built straight into the caller's object, with no temporary destroyed on the
    // way. That matters because destroying a strategy during an arrival gives the input back and
    // would add a line to the journal.
    AirportSpawnStrategy Make() {
        return AirportSpawnStrategy(spawner, core, objectives, mapProvider, world, world, world,
                                    *truck->transform(), *truck, {}, *truckSpot, rules, world);
    }

    // Comes first because the spawner and the world below bind a reference to it when they are
    // made.
    Journal journal;
    engine::World scene;
    FakeTruck* truck = scene.CreateGameObject("Truck")->AddComponent<FakeTruck>();
    engine::Transform* truckSpot = scene.CreateGameObject("TruckSpawn")->transform();
    std::vector<PlayerSpawnRule> rules;
    JournalSpawner spawner{journal};
    JournalWorld world{journal};
    MapProvider mapProvider;
    core_test::FakePlayerCore core;
    core_test::FakeObjectives objectives;
};

// Rules are ranked by their place in the list. With A and C done, C wins with x = 3. Asking for
// the spot also sets the map location, except when no rule is done and the truck's spot is used.
TEST_F(AirportSpawn, TheLatestCompletedRuleGivesTheSpotAndTheMapLocation) {
    const struct {
        const char* name;
        std::vector<std::string> completed;
        float x;
        Journal journal;
    } cases[] = {
        {"A and C done", {"A", "C"}, 3.0F, {"location 4"}},
        {"only B done", {"B"}, 2.0F, {"location 1"}},
        {"none done: the truck's spot, the location kept", {}, 9.0F, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        objectives.completed = std::set<std::string>(c.completed.begin(), c.completed.end());
        journal.clear();
        AirportSpawnStrategy strategy = Make();
        EXPECT_EQ(strategy.GetCurrentSpawnSpot().x, c.x);
        EXPECT_EQ(journal, c.journal);
    }
}

TEST_F(AirportSpawn, TheTruckArrivesUntilTheFirstRulesObjectiveIsDone) {
    // B is done but A, the first rule's objective, is not, so the truck still drives in. B then
    // decides where the player is placed once it has arrived.
    objectives.completed = {"B"};
    AirportSpawnStrategy strategy = Make();
    strategy.StartSpawnSequence();
    EXPECT_EQ(journal, (Journal{"input off", "truck arrives", "sound truck"}));
    journal.clear();
    ASSERT_TRUE(truck->arrived);
    truck->arrived();
    EXPECT_EQ(journal, (Journal{"location 1", "spawn 2", "enemy combat on", "enemy walking on",
                                "input on", "truck stops", "rescan"}));

    objectives.completed = {"A"};
    journal.clear();
    // Drops the callback of the first sequence, so that finding one afterwards could only mean a
    // second truck.
    truck->arrived = nullptr;
    Make().StartSpawnSequence();
    EXPECT_FALSE(truck->arrived) << "no truck once the first rule's objective is done";
    EXPECT_EQ(journal, (Journal{"location 0", "spawn 1", "enemy combat on", "enemy walking on",
                                "input on"}));
}

// The input taken for the truck comes back with the replaced strategy, not with the truck.
TEST_F(AirportSpawn, ATruckArrivingAfterItsStrategyWasReplacedPlacesNobody) {
    // The strategy is a temporary that dies at the end of this statement, while the truck is still
    // on its way. Its destruction writes the closing "input on". The callback lives on in the
    // truck and must do nothing when called, since the strategy it was made for is gone.
    Make().StartSpawnSequence();
    EXPECT_EQ(journal, (Journal{"input off", "truck arrives", "sound truck", "input on"}));
    ASSERT_TRUE(truck->arrived);
    journal.clear();
    truck->arrived();
    EXPECT_TRUE(journal.empty());
}

TEST_F(AirportSpawn, ARuleWhoseSpotIsGoneIsLoggedAndTheEarlierOneWins) {
    objectives.completed = {"A", "C"};
    // C is done and would win, but its spot no longer exists. The strategy logs the objective's
    // name and falls back to A at x = 1.
    rules[2].spawnTransform->gameObject()->Destroy();
    engine::LogCapture log;
    EXPECT_EQ(Make().GetCurrentSpawnSpot().x, 1.0F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "objective C"));
}

// Plays both the checkpoint store and the cinematic player, so the journal shows whether the
// checkpoint was stored before or after the landing was asked for.
class JournalCheckpoints final : public ICheckpointService, public ICinematicPlayer {
public:
    explicit JournalCheckpoints(Journal& journal) : journal_(journal) {}
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completed_; }
    bool IsCheckpointCompleted(const std::string& id) override { return done.contains(id); }
    void CompleteCheckpoint(const std::string& id) override {
        done.insert(id);
        journal_.push_back("checkpoint " + id);
    }
    bool PlayCinematicOf(engine::GameObject& holder, std::function<void()> onCompleted,
                         bool fadeEnabled) override {
        journal_.push_back("cinematic " + holder.Name() + (fadeEnabled ? " faded" : ""));
        // The request is in the journal either way. A refusal keeps no callback and returns false,
        // which tells the strategy that no ending will come and that it has to place the player
        // itself.
        if (refused) {
            return false;
        }
        ended = std::move(onCompleted);
        return true;
    }

    bool refused = false;  // as while another cinematic shows
    std::set<std::string> done;
    std::function<void()> ended;

private:
    Journal& journal_;
    engine::Event<const std::string&> completed_;
};

// The airport's rules and fakes, with the plane's landing in place of the truck.
class IslandSpawn : public AirportSpawn {
protected:
    // Hides the airport's Make, so tests on this fixture get the island's strategy. The
    // checkpoints object is passed twice, once for each of its two roles.
    IslandHubSpawnStrategy Make() {
        return IslandHubSpawnStrategy(spawner, core, checkpoints, objectives, mapProvider, world,
                                      world, checkpoints, world, {}, *truckSpot, *landing, rules);
    }
    JournalCheckpoints checkpoints{journal};
    // The base fixture is complete before this runs, so its scene can already create objects.
    engine::GameObject* landing = scene.CreateGameObject("Landing");
};

TEST_F(IslandSpawn, ThePlaneLandsOnTheFirstVisitOnlyAndItsCheckpointIsStoredAtOnce) {
    objectives.completed = {"B"};
    // What placing the player writes here. Unlike at the airport after the truck, the rescan comes
    // before the input is given back.
    const Journal placed{"location 1",       "spawn 2", "enemy combat on",
                         "enemy walking on", "rescan",  "input on"};
    IslandHubSpawnStrategy first = Make();
    first.StartSpawnSequence();
    EXPECT_EQ(journal,
              (Journal{"input off", "cinematic Landing faded", "checkpoint PLANE_LANDED"}));
    journal.clear();
    ASSERT_TRUE(checkpoints.ended);
    checkpoints.ended();
    EXPECT_EQ(journal, placed) << "placed when the landing ends";

    // Left during the landing or come back later: placed at once.
    journal.clear();
    checkpoints.ended = nullptr;
    // The checkpoint stored by the first strategy is still in the done set, and that turns the
    // landing off for this one.
    Make().StartSpawnSequence();
    EXPECT_FALSE(checkpoints.ended);
    EXPECT_EQ(journal, placed);
}

TEST_F(IslandSpawn, ARefusedLandingPlacesThePlayerAndIsKeptForTheNextVisit) {
    objectives.completed = {"B"};
    checkpoints.refused = true;
    // The input is taken before the landing is asked for, so the refused path has to give it back:
    // the journal runs on from the refusal to the placing and ends with "input on", and no
    // checkpoint is written.
    Make().StartSpawnSequence();
    EXPECT_EQ(journal, (Journal{"input off", "cinematic Landing faded", "location 1", "spawn 2",
                                "enemy combat on", "enemy walking on", "rescan", "input on"}));
    EXPECT_TRUE(checkpoints.done.empty()) << "the landing has not been seen";

    checkpoints.refused = false;
    journal.clear();
    Make().StartSpawnSequence();
    EXPECT_TRUE(checkpoints.ended) << "the next visit lands";
}

TEST_F(IslandSpawn, ALandingEndingAfterItsStrategyWasReplacedPlacesNobody) {
    // The strategy is gone when this statement ends, with the landing still playing. The
    // checkpoint has been stored by then, and the callback called below must find nothing left to
    // do.
    Make().StartSpawnSequence();
    EXPECT_EQ(journal, (Journal{"input off", "cinematic Landing faded", "checkpoint PLANE_LANDED",
                                "input on"}))
        << "the input comes back with the replaced strategy";
    ASSERT_TRUE(checkpoints.ended);
    journal.clear();
    checkpoints.ended();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace game

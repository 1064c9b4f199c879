/*
 * Exercises the rescue of captive NPCs, from a hidden encounter through its start, the opening of
 * its trigger and the save to the run to safety. Initialise places the encounter, spawns and
 * registers a waiting NPC, or reports a forced completion if its guid is already saved; InitSaving
 * then records the guid, unregisters the encounter and sends the NPC off. Encounters of the same
 * guid share one saved flag through the service and the save record. Delays, kills, trigger
 * contacts and arrivals are raised by hand, so their order in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "hub/npcs/NpcKillCounter.h"
#include "hub/npcs/NpcRescueEncounter.h"
#include "hub/npcs/NpcRescueHubInit.h"
#include "hub/npcs/NpcZombieEncounter.h"
#include "objectives/kinds/KillSpecificEnemiesObjective.h"
#include "tests/hub/npcs/NpcScene.h"
#include "world/map/MapChunk.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace {

using namespace game;
using namespace npc_test;

TEST_F(Encounters, StartsHiddenAndForceCompletesASavedNpcWithoutSpawningMarkingOrRegistering) {
    struct Case {
        const char* name;
        bool saved;
    };
    for (const Case c : {Case{"waiting", false}, Case{"saved before", true}}) {
        SCOPED_TRACE(c.name);
        // A guid per case keeps the saved flag of one case from reaching the other.
        const std::string guid = std::string("guid-") + c.name;
        if (c.saved) {
            Save(guid);
        }
        CaptiveNpcEncounter& encounter = Place(ConfigOf(guid), c.name);
        EXPECT_FALSE(encounter.gameObject()->ActiveSelf()) << "hidden until started";
        int forced = 0;
        // Subscribed before Initialise, because the forced completion is raised during that call
        // or the delays after it.
        engine::ScopedSubscription counting(encounter.OnForceComplete(), [&] { ++forced; });
        // The waypoint list carries over from one case to the next, so the check takes the
        // difference in size instead of the total.
        const std::size_t waypointsBefore = waypoints.added.size();

        encounter.Initialise({3, 0, 4}, {0, 0, -10});
        RunDelays();

        EXPECT_TRUE(encounter.gameObject()->ActiveSelf());
        EXPECT_EQ(encounter.transform()->Position(), (engine::Vector3{3, 0, 4}));
        EXPECT_EQ(forced, c.saved ? 1 : 0);
        EXPECT_EQ(encounter.SpawnedNpc() != nullptr, !c.saved);
        EXPECT_EQ(registry.HasAnyNpcEncounter(), !c.saved);
        EXPECT_EQ(waypoints.added.size() - waypointsBefore, c.saved ? 0U : 1U);
        if (!c.saved) {
            EXPECT_EQ(waypoints.types.back(), WaypointType::Npc);
            EXPECT_FALSE(encounter.SpawnedNpc()->Enabled()) << "stands still until rescued";
            // The waiting encounter would otherwise stay in the registry and make
            // HasAnyNpcEncounter true in the saved case that follows.
            registry.Unregister(encounter);
        }
    }
}

TEST_F(Encounters, MarksTheWaitingNpcOnlyAfterATenthOfASecond) {
    CaptiveNpcEncounter& encounter = Place(ConfigOf("guid-a"));
    encounter.Initialise({}, {});
    EXPECT_TRUE(waypoints.added.empty());
    // Exactly one delay may be pending here; its duration is read before RunDelays runs it.
    ASSERT_EQ(routines.delays.size(), 1U);
    EXPECT_FLOAT_EQ(routines.delays.front().duration, 0.1F);
    RunDelays();
    ASSERT_EQ(waypoints.added.size(), 1U);
    EXPECT_EQ(encounter.WaypointIdentifier(), waypoints.added.front());
}

TEST_F(Encounters, TheRescueSavesTheNpcOnceBeforeItRunsAndUnmarksAndUnregistersIt) {
    CaptiveNpcEncounter& encounter = Place(ConfigOf(kScavenger));
    encounter.Initialise({}, {0, 0, -10});
    // Places the waypoint first, so that the rescue has a mark to remove.
    RunDelays();
    Npc& npc = *encounter.SpawnedNpc();
    std::vector<std::string> savedEvents;
    bool ranBeforeSave = true;
    engine::ScopedSubscription saved(npcs.OnNpcSave(), [&](const std::string& guid) {
        savedEvents.push_back(guid);
        // Read inside the save event, this tells whether the NPC already had somewhere to run when
        // the guid was saved. It starts as true so that an event that never comes fails the check
        // too.
        ranBeforeSave = npc.HasDestination();
    });

    encounter.InitSaving();
    encounter.InitSaving();  // a second trigger, or the level's forced completion

    EXPECT_EQ(savedEvents, std::vector<std::string>{kScavenger});
    EXPECT_FALSE(ranBeforeSave) << "saved the moment the trigger fires";
    EXPECT_EQ(saves.LoadData<GameSaveDataV2>()->savedNpcs, std::vector<std::string>{kScavenger});
    EXPECT_FALSE(registry.HasAnyNpcEncounter());
    // Comparing the whole lists shows that the very identifiers that were added are removed, with
    // no second removal from the repeated InitSaving.
    EXPECT_EQ(waypoints.removed, waypoints.added);
    EXPECT_TRUE(npc.Enabled());
    // The destination is set on the frame after the rescue, so a step is needed before it can be
    // read.
    test_support::StepWorld(world, 0.02F);
    EXPECT_EQ(npc.Destination(), (engine::Vector3{0, 0, -10})) << "runs from the next frame";
}

TEST_F(Encounters, TheRunReportsItsArrivalOnceAndTheNpcVanishesWithoutABubble) {
    CaptiveNpcEncounter& encounter = Place(ConfigOf("guid-run"));
    encounter.Initialise({}, {0, 0, -10});
    Npc& npc = *encounter.SpawnedNpc();
    std::vector<std::string> reached;
    engine::ScopedSubscription arrived(encounter.OnReachSavePoint(),
                                       [&](const std::string& guid) { reached.push_back(guid); });
    encounter.InitSaving();
    EXPECT_EQ(npc.CachedBubble(), nullptr) << "no run-away image, no bubble";

    // Raised by hand in place of a real walk, and twice to show that a repeated arrival is not
    // reported again.
    npc.DestinationReached.Raise();
    npc.DestinationReached.Raise();

    EXPECT_EQ(reached, std::vector<std::string>{"guid-run"});
    EXPECT_TRUE(npc.TargetReached());
    EXPECT_FALSE(npc.gameObject()->ActiveSelf());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "world-space")) << "no bubble asked for";
}

TEST_F(Encounters, TwoEncountersOfOneNpcShareItsSavedFlag) {
    CaptiveNpcEncounter& first = Place(ConfigOf("guid-shared"), "First");
    first.Initialise({}, {});
    // This saves the shared guid before the second encounter starts, so that one finds its NPC
    // rescued although its own trigger never fired.
    first.InitSaving();
    CaptiveNpcEncounter& second = Place(ConfigOf("guid-shared"), "Second");
    int forced = 0;
    engine::ScopedSubscription counting(second.OnForceComplete(), [&] { ++forced; });
    second.Initialise({}, {});
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(second.SpawnedNpc(), nullptr);
}

TEST_F(Encounters, WithoutAConfigurationItLogsItsNameAndStaysHidden) {
    CaptiveNpcEncounter& encounter = Place(nullptr, "CageNoConfig");
    // Initialise must stop before it shows or registers the encounter: the hidden state and the
    // empty registry are both checked.
    encounter.Initialise({1, 0, 1}, {});
    EXPECT_FALSE(encounter.gameObject()->ActiveSelf());
    EXPECT_FALSE(registry.HasAnyNpcEncounter());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CageNoConfig"));
}

TEST_F(Encounters, EveryEncounterOfTheSceneReachesTheServiceOnceAndNoneAfterASceneChange) {
    CaptiveNpcEncounter& first = Place(ConfigOf("guid-1"), "First");
    // Never initialised, so the count of two below shows that encounters are found without having
    // been started.
    Place(ConfigOf("guid-2"), "Second");
    EXPECT_EQ(npcs.NpcEncounters().size(), 2U) << "inactive ones included";
    first.Initialise({}, {});
    first.InitSaving();
    EXPECT_EQ(saves.LoadData<GameSaveDataV2>()->savedNpcs, std::vector<std::string>{"guid-1"});
    EXPECT_EQ(npcs.CurrentlySavedNpcs(), std::vector<std::string>{"guid-1"});

    first.gameObject()->Destroy();
    // The destroyed encounter is expected to be gone once a frame has passed, not within the
    // Destroy call itself.
    test_support::StepWorld(world, 0.02F);
    EXPECT_EQ(npcs.NpcEncounters().size(), 1U) << "a destroyed encounter is left out";

    // Start of another scene: the service must drop the remaining encounter although its object
    // still exists in this world.
    scenes.started.Raise();
    EXPECT_TRUE(npcs.NpcEncounters().empty());
}

TEST_F(Encounters, AMissingTriggerOutlineOrPuffIsLoggedAndTheRescueStillSaves) {
    CaptiveNpcEncounter& encounter = Place(ConfigOf("guid-bare"), "BareCage");
    encounter.Initialise({}, {0, 0, 5});
    encounter.InitSaving();
    // Place wires none of these three parts, and each must be reported under the name of the
    // object, so that a faulty cage can be found from the log.
    for (const char* part : {"proximity trigger", "outline", "puff"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("BareCage has no ") + part))
            << part;
    }
    EXPECT_TRUE(npcs.IsNpcSaved("guid-bare"));
    EXPECT_TRUE(encounter.SpawnedNpc()->Enabled()) << "runs all the same";
}

TEST_F(Encounters, AConfigurationWhoseTemplateCannotBeLoadedSpawnsNoNpc) {
    auto config = ConfigOf("guid-unloadable");
    // The reference has a name but no template behind it, so the configuration itself is valid and
    // only the spawning fails.
    config->npcPrefab = engine::AssetRef<engine::Template>("Npc_Missing");
    CaptiveNpcEncounter& encounter = Place(config, "UnloadableCage");
    encounter.Initialise({}, {});
    EXPECT_EQ(encounter.SpawnedNpc(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnloadableCage"));
    // Without a spawned NPC this call must do nothing; a saved guid here would mark an NPC as
    // rescued who never appeared.
    encounter.InitSaving();
    EXPECT_FALSE(npcs.IsNpcSaved("guid-unloadable")) << "no NPC, no rescue";
}

TEST_F(Encounters, TheExpeditionEncounterAsksForHelpInTheScavengersOwnWords) {
    struct Case {
        std::string guid;
        const char* key;
    };
    // Only the scavenger's guid selects its own key; the two other guids fall back to the common
    // one.
    for (const Case& c : {Case{kScavenger, "SCAVENGER_HELP_INFO"}, Case{"guid-other", "HELP"},
                          Case{"dcef72dc-0d42-5660-9357-f84c807d963b", "HELP"}}) {
        engine::GameObject* object = world.CreateGameObject("ZombieCage");
        auto* encounter = object->AddComponent<NpcZombieEncounter>();
        auto config = ConfigOf(c.guid);
        // The fixture holds on to the configuration beyond this turn of the loop.
        configs_.push_back(config);
        encounter->npcConfig = engine::AssetRef<NpcConfig>(c.guid, config);
        EXPECT_STREQ(encounter->HelpKey(), c.key) << c.guid;
    }
}

TEST(NpcKillCounter, ShowsTheKillsClampedToTheRequirement) {
    struct Case {
        int kills;
        int required;
        int shown;
    };
    // The lower and upper bounds are both covered: 12 of 10 shows 10, -1 of 10 shows 0, and 3
    // kills with nothing required show 0, because the requirement caps the count.
    for (const Case c : {Case{12, 10, 10}, Case{-1, 10, 0}, Case{7, 10, 7}, Case{3, 0, 0}}) {
        EXPECT_EQ(KillsShown(c.kills, c.required), c.shown) << c.kills << " of " << c.required;
    }
}

// The main record's list as the service reads it.
TEST(NpcServiceRecord, SavesAGuidOnceAndReadsOnlyNonEmptyGuids) {
    engine::World world;
    CountingSaves saves;
    test_support::FakeSceneService scenes;
    NpcService npcs{saves, scenes, world};
    // This is the same record the service works on, not a copy: the saves below appear in it, and
    // a change made to it is seen by IsNpcSaved at once.
    auto record = saves.LoadData<GameSaveDataV2>();
    EXPECT_FALSE(npcs.IsNpcSaved(kScavenger)) << "a new record";
    std::vector<std::string> raised;
    engine::ScopedSubscription saved(npcs.OnNpcSave(),
                                     [&](const std::string& guid) { raised.push_back(guid); });

    npcs.SaveNpc(kScavenger);
    npcs.SaveNpc(kScavenger);
    EXPECT_EQ(record->savedNpcs, std::vector<std::string>{kScavenger});
    EXPECT_EQ(raised, std::vector<std::string>{kScavenger});
    // Counts writes to storage, which the list alone would not reveal: a repeated save could leave
    // the list correct and still write again.
    EXPECT_EQ(saves.written, 1) << "the second save writes nothing";

    // Puts a blank and a duplicate into the list directly, as a loaded record might hold them.
    // Reading must cope with both, and SaveNpc must not tidy them away.
    record->savedNpcs = {"", "g", "g"};
    EXPECT_FALSE(npcs.IsNpcSaved(""));
    EXPECT_TRUE(npcs.IsNpcSaved("g"));
    npcs.SaveNpc("");
    EXPECT_EQ(record->savedNpcs, (std::vector<std::string>{"", "g", "g"})) << "the list is kept";
}

// Encounters placed along a line, as the show-nearest button asks for the closest.
TEST_F(Encounters, ClosestWaitingNpcIsNoneWithoutAnyAndTheEarlierOnATie) {
    EXPECT_EQ(registry.GetClosestNpcTo({}), nullptr);
    CaptiveNpcEncounter& left = Place(ConfigOf("guid-l"), "Left");
    CaptiveNpcEncounter& right = Place(ConfigOf("guid-r"), "Right");
    CaptiveNpcEncounter& far = Place(ConfigOf("guid-f"), "Far");
    // From the origin, left and right are both 2 away and left wins because it was registered
    // first. From (8, 0, 0), far is 1 away, right 6 and left 10.
    left.Initialise({-2, 0, 0}, {});
    right.Initialise({2, 0, 0}, {});
    far.Initialise({9, 0, 0}, {});
    int registered = 0;
    engine::ScopedSubscription counting(registry.OnNpcRegistered(),
                                        [&](CaptiveNpcEncounter&) { ++registered; });
    // Initialise has already registered this encounter, so a second Register must raise no event.
    registry.Register(left);
    EXPECT_EQ(registered, 0) << "registered once";

    EXPECT_EQ(registry.GetClosestNpcTo({}), left.transform());
    EXPECT_EQ(registry.GetClosestNpcTo({8, 0, 0}), far.transform());
    left.gameObject()->Destroy();
    test_support::StepWorld(world, 0.02F);
    // With left destroyed, right is the nearest at distance 2, ahead of far at 9; the registry
    // must not hand out the transform of a destroyed object.
    EXPECT_EQ(registry.GetClosestNpcTo({}), right.transform()) << "destroyed ones skipped";
}

// With no level configuration the encounter asks for its default ten kills. The trigger
// opens with the kill that meets them, though the level has counted that kill before the
// encounter hears of it; a player already inside is counted in, without stepping out.
TEST_F(Encounters, TheKillThatMeetsTheTargetOpensTheExpeditionTrigger) {
    for (const bool playerInside : {false, true}) {
        SCOPED_TRACE(playerInside ? "player inside" : "player away");
        auto config = ConfigOf(kScavenger);
        configs_.push_back(config);
        NpcZombieEncounter* encounter = nullptr;
        PlayerProximityTrigger* trigger = nullptr;
        {
            // The world stays dormant until the trigger, the configuration and the injected
            // services are all in place, so the components do not start half wired.
            auto dormant = world.Dormant();
            engine::GameObject* object = world.CreateGameObject("ZombieCage");
            encounter = object->AddComponent<NpcZombieEncounter>();
            encounter->npcConfig = engine::AssetRef<NpcConfig>(kScavenger, config);
            engine::GameObject* area = world.CreateGameObject("Trigger");
            area->transform()->SetParent(object->transform());
            trigger = area->AddComponent<PlayerProximityTrigger>();
            encounter->proximityTrigger = trigger;
            container.Instantiator().InjectGameObject(*object);
        }
        // The counter is shared by both turns of the loop; without the reset the second would
        // begin with the target already met.
        progress.killed = 0;
        encounter->Initialise(engine::Vector3::zero, engine::Vector3::zero);
        ASSERT_EQ(encounter->RequiresKills(), NpcZombieEncounter::kDefaultRequiredKills);
        ASSERT_FALSE(trigger->AllowedToOpen());
        if (playerInside) {
            engine::GameObject* player = world.CreateGameObject("Player");
            // The trigger tells a player by the layer of the object, so it is set before the
            // contact is reported.
            player->SetLayer(PlayerTrigger::kPlayerLayer);
            trigger->OnTriggerEnter(*player->AddComponent<engine::SphereCollider>());
            ASSERT_TRUE(trigger->PlayerInTrigger());
        }

        // Starts at 1 and so makes one kill fewer than required: nine of the default ten. The
        // tenth follows by itself, to show that the trigger opens on exactly that kill.
        for (int kill = 1; kill < NpcZombieEncounter::kDefaultRequiredKills; ++kill) {
            enemies.Kill(progress);
        }
        EXPECT_FALSE(trigger->AllowedToOpen()) << "one kill short";
        enemies.Kill(progress);
        EXPECT_TRUE(trigger->AllowedToOpen()) << progress.killed << " kills";
        // The contact was reported before the trigger was allowed to open. It must count now
        // without a new OnTriggerEnter, and with no player inside the trigger must open but stay
        // unoccupied.
        EXPECT_EQ(trigger->PlayerInActivatedTrigger(), playerInside);
    }
}

// Identifies the kill objective; KillsDone puts this id among the completed ones, which is how the
// encounter learns that the zombies are gone.
constexpr const char* kKill = "5d0c7e21-8a4b-4f63-9e12-7b3a6c4d2f90";
// Part of the error logged when a help bubble is wanted and there is no layer to show it on. The
// tests use its presence as the sign that help was asked for.
constexpr const char* kNoLayer = "NpcRescueEncounter has no world-space layer";

// A camp's captive NPC as a chunk holds it: the encounter with its trigger, the kill objective
// around it (ten zombies), and the starter at its place with the point the NPC runs to.
class HubRescue : public Encounters {
protected:
    // Hides the Place of the base fixture, which takes a configuration. It only wires the scene;
    // nothing starts until a test raises the chunk's OnInit, which the starter listens to.
    void Place(const std::string& guid) {
        auto config = ConfigOf(guid);
        configs_.push_back(config);
        auto dormant = world.Dormant();
        engine::GameObject* cage = world.CreateGameObject("CourierCage");
        encounter = cage->AddComponent<NpcRescueEncounter>();
        encounter->npcConfig = engine::AssetRef<NpcConfig>(guid, config);
        engine::GameObject* area = world.CreateGameObject("Trigger");
        area->transform()->SetParent(cage->transform());
        trigger = area->AddComponent<PlayerProximityTrigger>();
        encounter->proximityTrigger = trigger;
        kill = world.CreateGameObject("KillAroundCourier")
                   ->AddComponent<KillSpecificEnemiesObjective>();
        kill->id = kKill;
        // The size of the spawner list stands for the number of enemies; the entries themselves
        // stay empty.
        kill->enemiesToKillSpawners.resize(10);
        encounter->killEnemiesObjective = kill;
        chunk = world.CreateGameObject("Chunk")->AddComponent<MapChunk>();
        engine::GameObject* start = world.CreateGameObject("CourierStart");
        // The encounter is moved to the position of the starter when the chunk is initialised, so
        // (5, 0, 5) is where the cage is expected afterwards.
        start->transform()->SetPosition({5, 0, 5});
        engine::GameObject* safety = world.CreateGameObject("CourierSafety");
        safety->transform()->SetPosition({0, 0, -8});
        starter = start->AddComponent<NpcRescueHubInit>();
        starter->mapChunk = chunk;
        starter->encounter = encounter;
        starter->saveTransform = safety->transform();
        // Cage and starter are separate roots and are injected one by one; the trigger is a child
        // of the cage.
        container.Instantiator().InjectGameObject(*cage);
        container.Instantiator().InjectGameObject(*start);
    }
    // The player is created on the first call and reused later, so a second call reports the same
    // collider again, as physics does after the trigger restarts.
    void PlayerEnters() {
        if (player == nullptr) {
            player = world.CreateGameObject("Player");
            player->SetLayer(PlayerTrigger::kPlayerLayer);
            collider = player->AddComponent<engine::SphereCollider>();
        }
        trigger->OnTriggerEnter(*collider);
    }
    // The id must be inserted before the event is raised, because listeners look up the completed
    // objectives while handling it.
    void KillsDone() {
        objectives.done.insert(kKill);
        objectives.displayChanged.Raise();
    }

    NpcRescueEncounter* encounter = nullptr;
    PlayerProximityTrigger* trigger = nullptr;
    KillSpecificEnemiesObjective* kill = nullptr;
    MapChunk* chunk = nullptr;
    NpcRescueHubInit* starter = nullptr;
    engine::GameObject* player = nullptr;
    engine::SphereCollider* collider = nullptr;
};

// A player already waiting by the NPC when the last zombie falls is counted in again: the
// trigger restarts (forgetting the player until the physics reports the overlap anew).
TEST_F(HubRescue, TheTriggerOpensOnceTheKillsAreDoneAndRestartsWithThePlayerInside) {
    Place("guid-courier");
    chunk->OnInit().Raise();
    ASSERT_TRUE(encounter->gameObject()->ActiveSelf());
    EXPECT_EQ(encounter->transform()->Position(), (engine::Vector3{5, 0, 5}));
    ASSERT_NE(encounter->SpawnedNpc(), nullptr);
    EXPECT_EQ(encounter->SpawnedNpc()->gameObject()->transform()->Parent(), encounter->transform());
    EXPECT_FALSE(trigger->AllowedToOpen());
    PlayerEnters();
    EXPECT_FALSE(trigger->PlayerInActivatedTrigger()) << "zombies still around";
    // The event is raised without the kill objective being done: the encounter has to check its
    // own objective and not react to the event alone.
    objectives.displayChanged.Raise();
    EXPECT_FALSE(trigger->AllowedToOpen()) << "another objective's change";

    KillsDone();
    EXPECT_TRUE(trigger->AllowedToOpen());
    EXPECT_TRUE(trigger->gameObject()->ActiveSelf());
    EXPECT_FALSE(trigger->PlayerInTrigger()) << "the trigger restarted";
    PlayerEnters();  // the overlap the physics reports on the restarted trigger
    EXPECT_TRUE(trigger->PlayerInActivatedTrigger());
}

TEST_F(HubRescue, TheFullTriggerSavesTheNpcOnceAndItStaysWhereItRan) {
    Place("guid-courier");
    chunk->OnInit().Raise();
    Npc& npc = *encounter->SpawnedNpc();
    std::vector<std::string> saved;
    engine::ScopedSubscription counting(npcs.OnNpcSave(),
                                        [&](const std::string& guid) { saved.push_back(guid); });
    // The kills come first, since opening restarts the trigger and would forget a player who had
    // entered earlier.
    KillsDone();
    PlayerEnters();
    trigger->OnTrigger.Raise();
    trigger->OnTrigger.Raise();

    EXPECT_EQ(saved, std::vector<std::string>{"guid-courier"});
    EXPECT_TRUE(encounter->IsNpcSaved());
    test_support::StepWorld(world, 0.02F);
    EXPECT_EQ(npc.Destination(), (engine::Vector3{0, 0, -8}));
    // Unlike the captive in the base fixture's tests, this NPC must remain active after its
    // arrival.
    npc.DestinationReached.Raise();
    EXPECT_TRUE(npc.gameObject()->ActiveInHierarchy()) << "stays in the camp";

    // Drops the earlier request for help, so the check below sees only what leaving the trigger
    // and a further objective change cause.
    log.Clear();
    trigger->OnTriggerExit(*collider);
    objectives.displayChanged.Raise();
    EXPECT_FALSE(log.Contains(kNoLayer)) << "no help asked for once rescued";
}

// The help bubble is asked for exactly while the NPC waits; with no layer in this scene that
// ask is the logged line.
TEST_F(HubRescue, AReloadAfterTheRescueShowsTheNpcWithoutBubbleOrTrigger) {
    // The saved case runs first on purpose of isolation: objects of a turn are not destroyed, and
    // a waiting encounter left over could still answer KillsDone and log in the saved turn.
    for (const bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore ? "saved before" : "waiting");
        log.Clear();
        const std::string guid = savedBefore ? "guid-saved" : "guid-waiting";
        if (savedBefore) {
            Save(guid);
        }
        Place(guid);
        int forced = 0;
        // The chunk's event starts the encounter and with it the forced completion, so the counter
        // has to be subscribed before.
        engine::ScopedSubscription counting(encounter->OnForceComplete(), [&] { ++forced; });
        chunk->OnInit().Raise();

        EXPECT_EQ(forced, savedBefore ? 1 : 0);
        ASSERT_NE(encounter->SpawnedNpc(), nullptr) << "the camp shows its rescued NPC";
        EXPECT_TRUE(encounter->SpawnedNpc()->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(trigger->gameObject()->ActiveInHierarchy(), !savedBefore);
        EXPECT_EQ(log.Contains(kNoLayer), !savedBefore);

        log.Clear();
        KillsDone();
        EXPECT_EQ(log.Contains(kNoLayer), !savedBefore) << "nothing listens after a reload";
        // KillsDone has added the kill objective; left there, the waiting NPC of the next turn
        // would start with its zombies already dead.
        objectives.done.clear();
    }
}

TEST_F(HubRescue, ASceneChangeEndsTheRescuesListening) {
    Place("guid-courier");
    chunk->OnInit().Raise();
    EXPECT_FALSE(npcs.NpcEncounters().empty());
    scenes.started.Raise();
    EXPECT_TRUE(npcs.NpcEncounters().empty());
    KillsDone();
    EXPECT_FALSE(trigger->AllowedToOpen()) << "the old scene's objective change is not heard";
    // A second start would spawn another NPC, so an unchanged pointer shows that the chunk's event
    // no longer reaches the starter.
    Npc* spawned = encounter->SpawnedNpc();
    chunk->OnInit().Raise();
    EXPECT_EQ(encounter->SpawnedNpc(), spawned) << "nor its chunk's";
}

TEST_F(HubRescue, AStarterWithoutItsChunkOrSavePointLogsAndStartsNothing) {
    {
        auto dormant = world.Dormant();
        engine::GameObject* start = world.CreateGameObject("BareStart");
        // No field is set on this starter; the error must name its object, and no encounter is
        // needed to provoke it.
        start->AddComponent<NpcRescueHubInit>();
        container.Instantiator().InjectGameObject(*start);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NpcRescueHubInit BareStart lacks"));
}

}  // namespace

/*
 * Drives a whole game session from the camp into the "Expedition" scene and checks what a level
 * build produces: the chunk grid, unique items, the first wave, the truck arrival, the one-way
 * teleport, NPC-bound loot and resumed runs. A test enters a zone and level, which fills scene
 * with services from that scene's container, then starts Build and steps frames until the task in
 * built is done. Nothing moves between those steps, because game time only advances while the
 * session runs frames of 1/60 s. The expected layouts are golden values tied to zone, level and
 * seed, so a change to chunk data or to generation order shows up here as a changed string.
 */
#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/Combat.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/IExpeditionBuilder.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/hub/NpcEncounter.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/SceneKinds.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/expeditions/generation/GridRows.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/input/IInputService.h"
#include "world/destructibles/NpcEncounterResource.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

using generation_test::Rows;

constexpr float kFrame = 1.0F / 60.0F;

// First in the fixture's base list, so it is constructed before the session and destroyed after
// it. Routines and scheduled tasks are therefore dropped before the session exists, and input is
// reset again once the session is gone.
struct CleanInput {
    CleanInput() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
    ~CleanInput() { engine::Input::ResetForTests(); }
};

// What the expedition build state takes from the scene's container.
struct SceneServices {
    using Deps = engine::Deps<IExpeditionBuilder, IMap, ExpeditionReferences, IEnemyFacade>;
    // Takes the services in the same order as the Deps list above; keep the two in step when
    // adding one.
    SceneServices(IExpeditionBuilder& builder, IMap& map, ExpeditionReferences& references,
                  IEnemyFacade& enemies)
        : builder(builder), map(map), references(references), enemies(enemies) {}
    // All four are borrowed references, so this struct must not be used once the Expedition scene
    // has been left.
    IExpeditionBuilder& builder;
    IMap& map;
    ExpeditionReferences& references;
    IEnemyFacade& enemies;
};

// The whole game over the shipped data: from the camp into the "Expedition" scene, whose level
// is built as the expedition build state does it.
class ExpeditionScene : private CleanInput, public session_test::Session {
protected:
    // An ASSERT in a helper only returns from that helper, not from the test. If HarvestingState
    // is never reached, scene stays null, which is why each caller checks it before going on.
    void EnterExpedition(ExpeditionZoneName zone, int level,
                         const std::vector<std::string>& savedNpcs = {}) {
        StoreHubPlayer();
        // Goes after StoreHubPlayer, because it edits the stored record, and before Start, so that
        // the session starts with the edited record. An empty list skips the step and leaves the
        // record as it was.
        if (!savedNpcs.empty()) {
            StoreSavedNpcs(savedNpcs);
        }
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        // Set before the load; Build later reads the zone, the level index and the level config
        // back from this same facade.
        Project<IZonesFacade>().SetCurrentZoneAndLevel(zone, level, ExpeditionType::Expedition);
        LoadAndWait("Expedition");
        // Resolved only after the load has finished, because these services belong to the scene's
        // container.
        scene = Project<InstantiatorProvider>().Instantiator().Instantiate<SceneServices>();
    }
    // Reads the stored record, replaces savedNpcs alone and writes it back, so the other fields
    // keep the values already stored. A record that can't be read fails the test instead of being
    // overwritten.
    void StoreSavedNpcs(const std::vector<std::string>& savedNpcs) {
        engine::IStoredSettings& settings = session->Host().Settings();
        GameSaveDataV2 record;
        ASSERT_TRUE(GameSaveDataV2::Type()
                        .Read(settings.GetString(GameSaveDataV2::Type().Key()), record)
                        .Ok());
        record.savedNpcs = savedNpcs;
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(settings.Apply(batch).Ok());
    }
    void LoadAndWait(const std::string& name) {
        Project<ISceneService>().LoadScene(name);
        ASSERT_TRUE(session->RunUntil(
            [&] {
                // Both conditions are needed: the wait must not end while the named scene is
                // active but the change to it is still running. The limit of 600 frames is 10 s of
                // game time.
                return session->ActiveSceneName() == name &&
                       !Project<ISceneService>().ChangingScene();
            },
            600, kFrame));
    }
    // Only starts the build and stores its task; the caller has to step frames until built is
    // done. A later call replaces the task, so one scene can be built several times with different
    // seeds.
    void Build(std::uint32_t seed) {
        IZonesFacade& zones = Project<IZonesFacade>();
        const auto zone = zones.GetCurrentZoneConfig();
        ASSERT_NE(zone, nullptr);
        // The callback may run after Build has returned. Capturing this reference is still valid
        // then, because it names the IMap held by the scene and not a local object.
        IMap& map = scene->map;
        built = scene->builder.SetZoneConfig(zone)
                    .SetLevelIndex(zones.CurrentLevelIndex())
                    .SetLevelConfig(zones.GetCurrentZoneLevelConfig())
                    .SetGeneratingSeed(seed)
                    .OnChunksGenerated([&map] { map.Init(); })
                    .Build();
    }
    // The condition is never true, so exactly count frames are run.
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kFrame);
    }
    // Stops at the first frame where done holds and returns false if the limit runs out. At 1/60 s
    // a frame, 120 frames are 2 s of game time.
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    // Looks the generator up on each call and gives null when the scene has none.
    ExpeditionLocationGenerator* Generator() {
        return session->World().FindObjectOfType<ExpeditionLocationGenerator>();
    }

    // An exception_ptr can only be read by rethrowing it, hence the throw and catch in place. A
    // task that holds no exception gives "still pending", which is the usual case when a wait ran
    // out of frames.
    static std::string Failure(const engine::Task<void>& task) {
        try {
            if (const std::exception_ptr error = task.Exception()) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& e) {
            return e.what();
        }
        return "still pending";
    }

    // Declared in the fixture, so it is destroyed before the Session base whose services it refers
    // to.
    std::unique_ptr<SceneServices> scene;
    engine::Task<void> built;
};

TEST_F(ExpeditionScene, BuildsVacationDistrictLevelZeroAndTheTruckBringsThePlayerIn) {
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    // The leading ::game:: matters: inside this test the plain name means the fixture in the
    // unnamed namespace, while the qualified one finds the scene class declared in game itself.
    EXPECT_NE(dynamic_cast<::game::ExpeditionScene*>(Project<ISceneService>().CurrentScene()),
              nullptr)
        << "the scene's root is the expedition's own kind";
    // The camp's one-of-a-kind player and camera are gone before the expedition's wake.
    EXPECT_EQ(Errors().find("already exists"), std::string::npos) << Errors();
    Build(0);
    ASSERT_TRUE(Within(120, [&] { return built.IsDone(); }));
    ASSERT_TRUE(built.IsCompleted()) << Failure(built);

    ASSERT_NE(Generator(), nullptr);
    ASSERT_NE(Generator()->Grid(), nullptr);
    EXPECT_EQ(Rows(*Generator()->Grid()),
              "VD_Garden, VD_Kiosk, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
              "VD_Plaza, VD_Plaza, VD_StreetSouth");
    // Nine cells but six chunks: VD_Plaza fills four cells as one chunk, and the other five names
    // fill one cell each.
    EXPECT_EQ(scene->map.MapChunks().size(), 6u) << "the map took the placed chunks";

    // The level's gold bracelet lies on one of the item markers.
    const auto items = session->World().FindObjectsOfType<LootUniqueItem>();
    // Fatal, because the lines below index items[0].
    ASSERT_EQ(items.size(), 1u) << Errors();
    EXPECT_EQ(items[0]->Id, "2a070104-97a2-5cca-9578-44db89defcd6");
    bool onAMarker = false;
    for (const UniqueItemSpawnPoint* marker :
         session->World().FindObjectsOfType<UniqueItemSpawnPoint>(true)) {
        // Stays true once one marker lies within 0.01 of the item; which marker was chosen doesn't
        // matter.
        onAMarker =
            onAMarker || engine::Vector3::Distance(marker->transform()->Position(),
                                                   items[0]->transform()->Position()) < 0.01F;
    }
    EXPECT_TRUE(onAMarker);

    // Waits for at least 6, then runs 10 more frames before asking for exactly 6, so that a
    // seventh enemy spawned a little later is caught.
    ASSERT_TRUE(Within(30, [&] { return scene->enemies.GetAliveEnemyCount() >= 6; }));
    Frames(10);
    EXPECT_EQ(scene->enemies.GetAliveEnemyCount(), 6) << "the first wave is the kill goal";

    // The truck arrives with the joystick off, then puts the player down and hands it back.
    ASSERT_TRUE(scene->references.ExpeditionArriveTruck);
    auto* truck = scene->references.ExpeditionArriveTruck->GetComponent<ExpeditionArriveTruck>();
    ASSERT_NE(truck, nullptr);
    int spawned = 0;
    // Subscribed before any further frame runs, so the arrival can't be missed. It is a count and
    // not a flag, so the wait below needs exactly one spawn.
    const engine::ScopedSubscription onSpawn(truck->OnPlayerSpawn(), [&] { ++spawned; });
    // Has to be read before the wait below, since the arrival turns input back on.
    EXPECT_FALSE(Project<IInputService>().Enabled());
    ASSERT_TRUE(Within(400, [&] { return spawned == 1; }));
    EXPECT_TRUE(Project<IInputService>().Enabled());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr) << Errors();
    EXPECT_TRUE(player->gameObject()->ActiveInHierarchy());
    EXPECT_LT(
        engine::Vector3::Distance(player->transform()->Position(), truck->PlayerAppearPosition()),
        0.5F);
    EXPECT_TRUE(Project<IPlayerGameplayFacade>().Spawner().PlayerHasSpawned());

    // The player lands out of the truck unable to shoot, and fights once the landing is over.
    auto* combat = player->GetPlugin<IPlayerCombatPlugin>();
    ASSERT_NE(combat, nullptr);
    // Read with no frames run since the spawn was seen; the landing is short, so stepping first
    // could miss the disabled state. The next check then allows 2 s for combat to come on.
    EXPECT_FALSE(combat->CombatEnabled());
    EXPECT_TRUE(Within(120, [&] { return combat->CombatEnabled(); }));
}

// The scavengers' stash in the first zone's level 2 belongs to the scavenger's rescue: it takes
// no damage while he waits for it, and can be broken in a run that finds him saved before.
class ScavengerStash : public ExpeditionScene {
protected:
    // The id that marks the scavenger as rescued when it is in the record's savedNpcs.
    static constexpr const char* kScavenger = "1f86031c-5285-4dfc-ac81-a9425960a057";

    // The level's one encounter resource, built with these NPCs saved before.
    NpcEncounterResource* EnterLevelTwo(const std::vector<std::string>& savedNpcs) {
        // This method returns a pointer, so it can't use the ASSERT macros, which return nothing.
        // Each failure is recorded and answered with null instead, and the tests assert on the
        // result.
        EnterExpedition(ExpeditionZoneName::VacationDistrict, 2, savedNpcs);
        if (scene == nullptr) {
            return nullptr;
        }
        Build(0);
        if (!Within(120, [&] { return built.IsDone(); }) || !built.IsCompleted()) {
            ADD_FAILURE() << Failure(built);
            return nullptr;
        }
        Frames(5);
        const auto guards = session->World().FindObjectsOfType<NpcEncounterResource>(true);
        EXPECT_EQ(guards.size(), 1u) << Errors();
        // The EXPECT above doesn't stop the method, so the size is tested again before guards[0]
        // is used.
        if (guards.size() != 1u) {
            return nullptr;
        }
        EXPECT_EQ(guards[0]->gameObject()->Name(), "ScavengerStash");
        // The reference is tested first, so an unlinked encounter fails the check instead of being
        // dereferenced.
        EXPECT_TRUE(guards[0]->npcEncounter &&
                    guards[0]->npcEncounter->gameObject()->Name() == "ScavengerEncounter");
        EXPECT_NE(guards[0]->GetComponent<ResourceBehaviour>(), nullptr);
        EXPECT_EQ(Errors().find("NpcEncounterResource"), std::string::npos) << Errors();
        return guards[0];
    }
};

TEST_F(ScavengerStash, TakesNoDamageWhileTheScavengerWaits) {
    NpcEncounterResource* guard = EnterLevelTwo({});
    ASSERT_NE(guard, nullptr);
    // Checks both ends of the link: the guard says it holds damage, and the resource on the same
    // object refuses it.
    EXPECT_TRUE(guard->HoldsDamage());
    EXPECT_FALSE(guard->GetComponent<ResourceBehaviour>()->CanBeDamaged());
}

TEST_F(ScavengerStash, CanBeBrokenOnceTheScavengerWasSaved) {
    // Differs from the test above only in the saved id, so the changed result comes from the save
    // record.
    NpcEncounterResource* guard = EnterLevelTwo({kScavenger});
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->HoldsDamage());
    EXPECT_TRUE(guard->GetComponent<ResourceBehaviour>()->CanBeDamaged());
}

// With at most 4 kills still needed every living enemy hunts the player.
TEST_F(ExpeditionScene, TheLastEnemiesGoForThePlayer) {
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    Build(0);
    // One wait covers the build, the player's arrival and the full first wave. Exactly 6 living
    // enemies are needed, because the kills below count down from that number.
    ASSERT_TRUE(Within(400, [&] {
        return built.IsCompleted() && PlayerBehaviour::Instance() != nullptr &&
               Project<IPlayerGameplayFacade>().Spawner().PlayerHasSpawned() &&
               scene->enemies.GetAliveEnemyCount() == 6;
    }));
    ASSERT_NE(Project<IPlayerGameplayFacade>().GetPlayer(), nullptr);
    // Builds a fresh list on each call, skipping empty registry entries and dead enemies, so it
    // must be called again after a kill.
    auto Living = [&] {
        std::vector<ActorEnemy*> living;
        for (const auto& entry : scene->enemies.Registry().Enemies()) {
            if (entry && entry->Alive()) {
                living.push_back(entry.Get());
            }
        }
        return living;
    };
    // Needs at least one living enemy, as it takes the front of the list. The two frames after the
    // blow let the death be handled before the targets are read.
    auto KillOne = [&] {
        ActorEnemy* enemy = Living().front();
        enemy->GetComponent<ActorHealth>()->TakeDamage(DamageArgs(999999, nullptr, nullptr));
        Frames(2);
    };
    // Clears every target first, so that a target seen later was set after this point.
    for (ActorEnemy* enemy : Living()) {
        enemy->GetComponent<Combat>()->SetTarget(nullptr);
    }
    KillOne();  // 5 still needed: nothing changes
    for (ActorEnemy* enemy : Living()) {
        EXPECT_EQ(enemy->GetComponent<Combat>()->Target(), nullptr);
    }
    KillOne();  // 4 still needed
    const std::vector<ActorEnemy*> living = Living();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(living.empty());
    for (ActorEnemy* enemy : living) {
        EXPECT_EQ(enemy->GetComponent<Combat>()->Target(),
                  Project<IPlayerGameplayFacade>().GetPlayer());
        // Enemies without a WaypointOwner are only checked for their target.
        if (const auto* waypoint = enemy->GetComponent<WaypointOwner>()) {
            EXPECT_TRUE(waypoint->IsActivated());
        }
    }
}

// A one-way teleport without an exit in the level sends the player to its fallback point
// behind the curtain, the camera keeping its offset, and the player is then in the main area.
TEST_F(ExpeditionScene, TheOneWayTeleportMovesThePlayerAndTheCameraTogether) {
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    Build(0);
    ASSERT_TRUE(Within(400, [&] {
        return built.IsCompleted() && PlayerBehaviour::Instance() != nullptr &&
               Project<IPlayerGameplayFacade>().Spawner().PlayerHasSpawned();
    }));
    // With an exit in the level, the fallback position checked below would not be the expected
    // destination.
    ASSERT_EQ(session->World().FindObjectOfType<ExpeditionOneWayTeleportExit>(), nullptr);
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    ASSERT_NE(camera, nullptr);
    PlayerBehaviour& player = *PlayerBehaviour::Instance();
    // Taken before the teleport and compared with the same difference afterwards, so it holds
    // wherever the player lands.
    const engine::Vector3 offset = camera->Rig().Position() - player.transform()->Position();
    IPlayerGameplayFacade& players = Project<IPlayerGameplayFacade>();
    // Leaves the main area by hand, so that being inside it again shows that the teleport has done
    // its work.
    players.Expedition().ExitMainCombatArea();

    auto* teleport = session->World()
                         .CreateGameObject("TeleportEnter")
                         ->AddComponent<ExpeditionOneWayTeleportEnter>();
    // The component was added straight to a bare object, so its dependencies are injected here,
    // before the trigger is called.
    teleport->InjectFrom(Project<InstantiatorProvider>().Instantiator());
    // The collider belongs to a separate object that only carries the player's layer, yet the
    // checks below expect the real player to move. The trigger is called directly, so no physics
    // overlap is needed.
    engine::GameObject* walker = session->World().CreateGameObject("Walker");
    walker->SetLayer(ExpeditionOneWayTeleportEnter::kPlayerLayer);
    teleport->OnTriggerEnter(*walker->AddComponent<engine::SphereCollider>());
    Frames(5);
    // Five frames in, the player must still count as outside; the switch may come only later,
    // within the next 120 frames.
    EXPECT_FALSE(players.Expedition().IsInsideMainCombatArea()) << "not before the curtain";
    ASSERT_TRUE(Within(120, [&] { return players.Expedition().IsInsideMainCombatArea(); }));

    EXPECT_LT(
        engine::Vector3::Distance(player.transform()->Position(), teleport->fallbackExitPosition),
        0.01F);
    EXPECT_LT(engine::Vector3::Distance(camera->Rig().Position() - player.transform()->Position(),
                                        offset),
              0.01F)
        << "the camera keeps its offset";
}

// The layout of each seed comes from the shipped chunk lists of the zone.
TEST_F(ExpeditionScene, OtherSeedsGiveTheirOwnGoldenCells) {
    struct Case {
        std::uint32_t seed;
        const char* layout;
    };
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    IZonesFacade& zones = Project<IZonesFacade>();
    // Kept across both builds: the scene stays loaded, and the same generator is expected to hold
    // the new grid each time.
    ExpeditionLocationGenerator& generator = *Generator();
    // Compared with seed 0, seed 10 changes only the last cell, from VD_StreetSouth to
    // VD_StreetNorth, while seed 1 also changes the first two cells of the top row.
    for (const Case& c :
         std::vector<Case>{{1,
                            "VD_StreetNorth, VD_Garden, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
                            "VD_Plaza, VD_Plaza, VD_Beach"},
                           {10,
                            "VD_Garden, VD_Kiosk, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
                            "VD_Plaza, VD_Plaza, VD_StreetNorth"}}) {
        Build(c.seed);
        ASSERT_TRUE(Within(120, [&] { return built.IsDone(); }));
        ASSERT_TRUE(built.IsCompleted());
        EXPECT_EQ(Rows(*generator.Grid()), c.layout) << "seed " << c.seed;
        EXPECT_NE(zones.GetCurrentZoneConfig(), nullptr);
    }
}

// Commas for decimals, dots for thousands and a collation that reverses text order: nothing
// that lays out a level may read or order text through the global locale.
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One group size of three, repeated: 1234567 prints as 1.234.567, and 1.5 prints as 1,5.
    std::string do_grouping() const override { return "\3"; }
};
struct ReversedCollation final : std::collate<char> {
    int do_compare(const char* a, const char* aEnd, const char* b,
                   const char* bEnd) const override {
        // Flipping the sign turns "a before b" into "a after b", while equal texts still compare
        // as 0.
        return -std::collate<char>::do_compare(a, aEnd, b, bEnd);
    }
};
// Installs a global locale with both facets for the length of a scope. The locale takes ownership
// of the two facets made with new, so they are not deleted here.
class GlobalLocale {
public:
    GlobalLocale()
        : previous_(std::locale::global(std::locale(
              std::locale(std::locale::classic(), new CommaDecimals), new ReversedCollation))) {}
    // The global locale is shared by the whole process, so later tests would run under the
    // reversed one without this.
    ~GlobalLocale() { std::locale::global(previous_); }
    // Not copyable, so the earlier locale is put back exactly once.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale previous_;
};

TEST_F(ExpeditionScene, TheGoldenCellsHoldUnderAnotherLocale) {
    // Comes before the session starts, so that start-up, loading and every build run under it;
    // streams take the global locale when they are constructed.
    const GlobalLocale locale;
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    // The same three layouts that the tests above expect under the default locale; any difference
    // means that the locale reached the generation.
    for (const auto& [seed, layout] : std::vector<std::pair<std::uint32_t, std::string>>{
             {0,
              "VD_Garden, VD_Kiosk, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
              "VD_Plaza, VD_Plaza, VD_StreetSouth"},
             {1,
              "VD_StreetNorth, VD_Garden, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
              "VD_Plaza, VD_Plaza, VD_Beach"},
             {10,
              "VD_Garden, VD_Kiosk, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
              "VD_Plaza, VD_Plaza, VD_StreetNorth"}}) {
        Build(seed);
        ASSERT_TRUE(Within(120, [&] { return built.IsDone(); }));
        ASSERT_TRUE(built.IsCompleted()) << Failure(built);
        EXPECT_EQ(Rows(*Generator()->Grid()), layout) << "seed " << seed;
    }
}

// A run left and entered again is built from its record: the same seed gives the same cells,
// the kills made count towards the first wave and what was broken stays broken.
TEST_F(ExpeditionScene, AResumedRunIsTheLevelLeft) {
    constexpr const char* kBrokenPile = "80adfd12-8bd1-5b12-b346-32162b33ede0";
    EnterExpedition(ExpeditionZoneName::VacationDistrict, 0);
    ASSERT_NE(scene, nullptr);
    // A reference into the save data, so the changes below are made to the record itself. They
    // must come before Build, which is to find them there.
    ExpeditionLevelSaveData& record = Project<IZonesFacade>().GetCurrentLevelSaveData();
    record.seed = 0;
    record.killedZombies = 4;
    record.destroyedObjects.push_back(kBrokenPile);
    Build(record.seed);
    ASSERT_TRUE(Within(120, [&] { return built.IsDone(); }));
    ASSERT_TRUE(built.IsCompleted());

    EXPECT_EQ(Rows(*Generator()->Grid()),
              "VD_Garden, VD_Kiosk, VD_Hotel / VD_Plaza, VD_Plaza, VD_Pier / "
              "VD_Plaza, VD_Plaza, VD_StreetSouth");
    // Half a second of game time, so that enemies beyond the 2 expected would have time to appear
    // before the count.
    Frames(30);
    EXPECT_EQ(scene->enemies.GetAliveEnemyCount(), 2) << "6 to kill, 4 killed before";
    bool brokenPileShows = false;
    for (const ResourceBehaviour* pile :
         session->World().FindObjectsOfType<ResourceBehaviour>(false)) {
        brokenPileShows = brokenPileShows || pile->Id == kBrokenPile;
    }
    EXPECT_FALSE(brokenPileShows);
}

}  // namespace
}  // namespace game

/*
 * Runs the scene components that set off spawn points on a death, an objective's start or an
 * assembled building, and the service call that spawns around the player. Each test places its
 * points, wires a component to them before injection, fires the trigger and steps frames before it
 * counts spawns. The fakes for progress, alerts and saves outlive a loop pass, so looping tests
 * set them again and place new points each time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/enemies/SingleTimeEnemySpawn.h"
#include "combat/enemies/SpawnEnemiesOnBuildingAssemble.h"
#include "combat/enemies/SpawnEnemyOnDeath.h"
#include "combat/enemies/SpawnEnemyOnObjectiveStart.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeRepairableBuilding.h"
#include "tests/combat/enemies/SpawnerRig.h"

namespace game::actor_test {
namespace {

// Stands in for the scene player that the player-position readers find.
class StandingPlayer final : public engine::Component, public IPlayerCombatState {
public:
    bool InCombat() const override { return false; }
    bool WearsCombatWeapon() const override { return false; }
    // Awake publishes this component as the scene's player and OnDestroy withdraws it, so the
    // shared slot does not keep a pointer to a destroyed object.
    void Awake() override { SceneInstance<IPlayerCombatState>::Set(this); }
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }
};

// A repaired building as the spawners see it: its two moments and whether it is assembled.
class WatchedBuilding final : public BuildingBehaviour,
                              public test_support::FakeRepairableBuilding {
public:
    engine::Transform* BuildingTransform() const override { return transform(); }
};

class SceneSpawners : public SpawnerRig {
protected:
    SceneSpawners() {
        engine::GameObject* hero = scene.GetWorld().CreateGameObject("player");
        actors.emplace_back(hero);
        // The position is given twice, here and in the player fake below. The two must agree,
        // because the alert text and the distances in the tests are based on 4, 0, 7.
        hero->transform()->SetPosition({4.0F, 0.0F, 7.0F});
        auto* health = hero->AddComponent<ActorHealth>();
        health->team = Team::Player;
        player.player = health;
        player.position = {4.0F, 0.0F, 7.0F};
        hero->AddComponent<StandingPlayer>();
    }
    // The part gets its points and its set-up before injection, all within the dormant scope. A T
    // without an enemySpawners member ignores the points, so its set-up has to wire them itself,
    // as the building test does.
    template <typename T>
    T& PlaceScenePart(const std::vector<EnemySpawner2*>& points,
                      const std::function<void(T&)>& setUp = {}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("scene part");
        actors.emplace_back(object);
        T* part = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            part = object->AddComponent<T>();
            // Decided at compile time for each T, so types without the member still compile.
            if constexpr (requires { part->enemySpawners; }) {
                for (EnemySpawner2* point : points) {
                    part->enemySpawners.emplace_back(point);
                }
            }
            // The default is an empty std::function, and calling one would throw.
            if (setUp) {
                setUp(*part);
            }
            container.Instantiator().InjectGameObject(*object);
        }
        return *part;
    }
    // Gives a total only: two spawns from one point look the same as one from each, so a test that
    // cares also looks at the points one by one.
    static std::size_t SpawnedBy(const std::vector<EnemySpawner2*>& points) {
        std::size_t spawned = 0;
        for (const EnemySpawner2* point : points) {
            spawned += point->SpawnedActors().size();
        }
        return spawned;
    }
};

TEST_F(SceneSpawners, ADeathBelowItSpawnsFromEachPointAndSendsThemAtThePlayer) {
    for (const bool notify : {false, true}) {
        // New points in each pass start with empty lists, so the counts need no reset.
        std::vector<EnemySpawner2*> points = {&SpawnPoint("a"), &SpawnPoint("b")};
        engine::GameObject& crate = MakeActor<ActorHealth, EnemyStats, Combat, ActorEnemy>(
            "crate", ConfigOf(EnemyType::Walker));
        PlaceScenePart<SpawnEnemyOnDeath>(points, [&](SpawnEnemyOnDeath& part) {
            part.notifyOnSpawn = notify;
            // The component reacts to a death below it in the hierarchy, so the crate becomes its
            // child during set-up, before the part is injected.
            crate.transform()->SetParent(part.transform());
        });
        // A frame with the crate still alive shows that the part spawns nothing merely by coming
        // up.
        Frames(1);
        EXPECT_EQ(SpawnedBy(points), 0U);
        auto* health = crate.GetComponent<ActorHealth>();
        health->SetMaxHealth(10);
        health->TakeDamage(DamageArgs(1000000, nullptr, health, 0.0F, 0.0F, engine::Vector3::zero));
        ASSERT_EQ(health->CurrentHealth(), 0);
        Frames(2);
        ASSERT_EQ(SpawnedBy(points), 2U) << notify;
        for (const EnemySpawner2* point : points) {
            const ActorEnemy* spawned = Spawned(*point, 0);
            ASSERT_NE(spawned, nullptr);
            // Comparing with the flag covers both passes in one line: with notify the spawned
            // enemy targets the player, without it the enemy must not.
            EXPECT_EQ(spawned->Combat()->Target() == player.player, notify) << notify;
        }
    }
}

struct ObjectiveCase {
    const char* name;
    bool completedBefore;
    bool currentBefore;
    // Null means that no objective is started after the part is placed.
    const char* startedLater;
    // The total over both points.
    std::size_t spawned;
};

TEST_F(SceneSpawners, AnObjectivesStartSpawnsEnemiesThatHuntThePlayerForGood) {
    // In the last row the objective is both current and completed, and completion wins: nothing
    // spawns.
    const ObjectiveCase cases[] = {
        {"current as the scene comes up", false, true, nullptr, 2},
        {"started later", false, false, "gate", 2},
        {"another objective starts", false, false, "elsewhere", 0},
        {"already completed", true, true, nullptr, 0},
    };
    for (const ObjectiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left behind; a gate that stayed completed would silence the
        // next row.
        progress.completed.clear();
        progress.current.clear();
        alerts.alerts.clear();
        // Progress is set before the part is placed, so the rows without a later start test what
        // the part does as it comes up.
        if (c.completedBefore) {
            progress.completed.push_back("gate");
        }
        if (c.currentBefore) {
            progress.current = "gate";
        }
        std::vector<EnemySpawner2*> points = {&SpawnPoint("a"), &SpawnPoint("b")};
        auto& part = PlaceScenePart<SpawnEnemyOnObjectiveStart>(
            points, [](SpawnEnemyOnObjectiveStart& spawner) { spawner.objectiveId = "gate"; });
        if (c.startedLater != nullptr) {
            progress.Start(c.startedLater);
        }
        Frames(2);
        ASSERT_EQ(SpawnedBy(points), c.spawned);
        for (const EnemySpawner2* point : points) {
            for (const auto& spawned : point->SpawnedActors()) {
                // An infinite duration means the aggro does not run out. Rows that expect no spawn
                // skip this loop body.
                EXPECT_TRUE(std::isinf(spawned->GetComponent<TargetScanner>()->AggroDuration()));
            }
        }
        // One alert covers the whole group, not one per enemy: range 300, centred on the player.
        EXPECT_EQ(alerts.alerts, c.spawned > 0 ? std::vector<std::string>{"300 at 4,0,7"}
                                               : std::vector<std::string>{});
        // Removed so that it cannot answer an objective that a later row starts.
        part.gameObject()->Destroy();
    }
}

TEST_F(SceneSpawners, WithoutForcedAggroNoAlertIsRaised) {
    progress.current = "gate";
    std::vector<EnemySpawner2*> points = {&SpawnPoint("a")};
    PlaceScenePart<SpawnEnemyOnObjectiveStart>(points, [](SpawnEnemyOnObjectiveStart& part) {
        part.objectiveId = "gate";
        part.forceAggro = false;
    });
    Frames(2);
    // Turning forced aggro off drops the alert but not the spawn.
    EXPECT_EQ(SpawnedBy(points), 1U);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(SceneSpawners, EnemiesAroundThePlayerComeOnlyFromEnoughNearbyPoints) {
    IEnemySpawningService& spawning = Enemies().Spawning();
    EXPECT_FALSE(spawning.TrySpawnEnemiesAround(0)) << "nothing cached";
    // From the player at 4, 0, 7 these points are 2, 5 and 8 away and the far one is 16, so the
    // reach ends somewhere between 8 and 16.
    std::vector<EnemySpawner2*> near = {&SpawnPoint("near a", {6, 0, 7}),
                                        &SpawnPoint("near b", {4, 0, 12}),
                                        &SpawnPoint("near c", {-4, 0, 7})};
    std::vector<EnemySpawner2*> far = {&SpawnPoint("far", {20, 0, 7})};
    // Spawning around the player works from this cache, so it is filled once the points exist.
    spawning.CacheEnemySpawners();
    // Only three points are near enough, so a request for four is refused as a whole and no point
    // spawns.
    EXPECT_FALSE(spawning.TrySpawnEnemiesAround(4));
    Frames(2);
    EXPECT_EQ(SpawnedBy(near) + SpawnedBy(far), 0U);

    EXPECT_TRUE(spawning.TrySpawnEnemiesAround(2));
    Frames(2);
    EXPECT_EQ(SpawnedBy(near), 3U) << "one spawn per nearby point, whatever was asked";
    EXPECT_EQ(SpawnedBy(far), 0U);
}

TEST_F(SceneSpawners, AnAssembledBuildingCallsInItsPointsButNotTheEliminatedOnes) {
    for (const bool assembledAtLoad : {true, false}) {
        SCOPED_TRACE(assembledAtLoad);
        engine::GameObject* object = scene.GetWorld().CreateGameObject("workshop");
        actors.emplace_back(object);
        auto* building = object->AddComponent<WatchedBuilding>();
        building->assembled = assembledAtLoad;
        EnemySpawner2& open = SpawnPoint("open");
        EnemySpawner2& eliminated = SpawnPoint<SingleTimeEnemySpawn>("eliminated");
        eliminated.guid = "9d1c2e3f-0000-4000-8000-00000000000a";
        // The save names the point by its guid, so this single-time point must stay silent in both
        // passes although the building calls it.
        saves.LoadData<GameSaveDataV2>()->eliminatedSpawners = {eliminated.guid};
        EnemySpawner2& gone = SpawnPoint("gone");
        PlaceScenePart<SpawnEnemiesOnBuildingAssemble>(
            {}, [&](SpawnEnemiesOnBuildingAssemble& part) {
                part.repairableBuildingToObserve = building;
                part.spawners = {engine::Ref<EnemySpawner2>(&open),
                                 engine::Ref<EnemySpawner2>(&eliminated),
                                 engine::Ref<EnemySpawner2>(&gone)};
            });
        // Destroyed while the part still lists it, so the part has to pass over a reference whose
        // object is gone.
        gone.gameObject()->Destroy();
        // This is the check at load: an assembled building calls its points now, any other waits
        // for assembleCompleted.
        building->initialized.Raise();
        Frames(2);
        EXPECT_EQ(open.SpawnedActors().size(), assembledAtLoad ? 1U : 0U);
        if (!assembledAtLoad) {
            // Set before the event, so a listener that reads the flag finds the building finished.
            building->assembled = true;
            building->assembleCompleted.Raise();
            Frames(2);
            EXPECT_EQ(open.SpawnedActors().size(), 1U);
        }
        EXPECT_TRUE(eliminated.SpawnedActors().empty());
    }
}

}  // namespace
}  // namespace game::actor_test

/*
 * Exercises the components that decide when a spawn point spawns, spawns again or disappears: at
 * start, on chunk unlock, on trigger entry, after elimination in a save and on player respawn.
 * Each test builds its points with the rig's SpawnPoint, drives them with Frames, Kill or a direct
 * call, and reads the outcome from SpawnedActors, the save service or the pool's put list.
 * SpawnedActors works as a running history: a dead enemy keeps its index, so its size counts
 * spawns and not living enemies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemies/AutoChunkSpawning.h"
#include "combat/enemies/AutoSpawning.h"
#include "combat/enemies/RespawnOnPlayerDeath.h"
#include "combat/enemies/SingleTimeEnemySpawn.h"
#include "combat/enemies/SpawnTrigger.h"
#include "combat/enemies/UnclearableEnemySpawn.h"
#include "engine/physics/SphereCollider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/combat/enemies/SpawnerRig.h"
#include "world/map/MapChunk.h"

namespace game::actor_test {
namespace {

class SpawnerComponents : public SpawnerRig {
protected:
    // The collider is handed straight to OnTriggerEnter, so the visitor's layer matters to the
    // tests but its position does not.
    engine::Collider& Visitor(int layer) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Visitor");
        object->SetLayer(layer);
        actors.emplace_back(object);
        return *object->AddComponent<engine::SphereCollider>();
    }
    // Asks the save service anew on each call, so an expectation sees the list as it stands after
    // the latest kill.
    std::vector<std::string>& Eliminated() {
        return saves.LoadData<GameSaveDataV2>()->eliminatedSpawners;
    }
};

TEST_F(SpawnerComponents, AutoSpawningSpawnsAtStartAndAgainOnlyTheCooldownAfterADeath) {
    for (const bool canRespawn : {false, true}) {
        EnemySpawner2& point = SpawnPoint<AutoSpawning>(canRespawn ? "respawning" : "once");
        // Set after the point has woken but before its first frame, which is where the spawn at
        // start is expected.
        point.GetComponent<AutoSpawning>()->canRespawn = canRespawn;
        Frames(1);
        ASSERT_EQ(point.SpawnedActors().size(), 1U) << canRespawn;
        Kill(*Spawned(point, 0));
        // 119 frames of 1 s stay just below the 120 s cooldown; the two frames after them bring
        // the clock to 121 s and past it. A point that may not respawn must still show one spawn
        // then.
        Frames(119, 1.0F);
        EXPECT_EQ(point.SpawnedActors().size(), 1U) << "not before 120 s of game time";
        Frames(2, 1.0F);
        EXPECT_EQ(point.SpawnedActors().size(), canRespawn ? 2U : 1U) << canRespawn;
    }
}

TEST_F(SpawnerComponents, AChunkPointWaitsForItsLockedChunkAndSpawnsWhenItUnlocks) {
    engine::GameObject* area = scene.GetWorld().CreateGameObject("Chunk");
    actors.emplace_back(area);
    auto* chunk = area->AddComponent<MapChunk>();
    // The lock has to be in place before Init, so that the chunk comes out of its initialisation
    // locked.
    chunk->forceLocked = true;
    chunk->Init();
    EnemySpawner2& point = SpawnPoint<AutoChunkSpawning>("chunk point");
    // The parent link is the sole tie between point and chunk, so it must be made before the first
    // frame lets the point start.
    point.transform()->SetParent(area->transform());
    Frames(3);
    EXPECT_TRUE(point.SpawnedActors().empty()) << "its chunk is locked";
    chunk->forceLocked = false;
    // No frame runs between this call and the check, so the spawn has to happen inside SetUnlock.
    chunk->SetUnlock(true, false);
    EXPECT_EQ(point.SpawnedActors().size(), 1U) << "at once";
    // Locking and unlocking again gives a second change to unlocked, which must not add another
    // enemy.
    chunk->SetUnlock(false, false);
    chunk->SetUnlock(true, false);
    EXPECT_EQ(point.SpawnedActors().size(), 1U) << "the first spawn only";

    // This chunk is already unlocked and will not change again, so the point has to read its state
    // at start instead of waiting for an unlock.
    EnemySpawner2& open = SpawnPoint<AutoChunkSpawning>("open chunk point");
    open.transform()->SetParent(area->transform());
    Frames(1);
    EXPECT_EQ(open.SpawnedActors().size(), 1U) << "an unlocked chunk spawns at start";
}

// In a hub the points start before their chunks initialise, when a chunk does not know yet
// whether it is locked: each point asks its chunk once the chunk has initialised.
TEST_F(SpawnerComponents, AChunkPointStartedBeforeItsChunkInitialisesAsksItThen) {
    for (const bool locked : {true, false}) {
        engine::GameObject* area = scene.GetWorld().CreateGameObject("Chunk");
        actors.emplace_back(area);
        auto* chunk = area->AddComponent<MapChunk>();
        chunk->forceLocked = locked;
        EnemySpawner2& point = SpawnPoint<AutoChunkSpawning>("early point");
        point.transform()->SetParent(area->transform());
        // Even the chunk that will turn out unlocked yields nothing in these frames, since Init
        // has not run yet.
        Frames(3);
        EXPECT_TRUE(point.SpawnedActors().empty()) << "waiting for its chunk, locked " << locked;
        chunk->Init();
        EXPECT_EQ(point.SpawnedActors().size(), locked ? 0U : 1U) << "locked " << locked;
        if (locked) {
            chunk->forceLocked = false;
            chunk->SetUnlock(true, false);
            EXPECT_EQ(point.SpawnedActors().size(), 1U) << "spawns when the chunk unlocks";
        }
    }
}

TEST_F(SpawnerComponents, ATriggerSpawnsOnceWhileItsEnemyLivesAndAgainAfterTheCooldown) {
    EnemySpawner2& point = SpawnPoint<SpawnTrigger>("trigger");
    auto& trigger = *point.GetComponent<SpawnTrigger>();
    trigger.canRespawn = true;
    Frames(1);
    trigger.OnTriggerEnter(Visitor(11));
    EXPECT_TRUE(point.SpawnedActors().empty()) << "layer 11 is not a trigger layer";
    engine::Collider& player = Visitor(8);
    // The second entry follows at once, while the first enemy lives, and must be ignored: two
    // entries, one spawn.
    trigger.OnTriggerEnter(player);
    trigger.OnTriggerEnter(player);
    ASSERT_EQ(point.SpawnedActors().size(), 1U);

    Kill(*Spawned(point, 0));
    trigger.OnTriggerEnter(player);
    EXPECT_EQ(point.SpawnedActors().size(), 1U) << "the cooldown runs";
    // The entry refused during the cooldown is not remembered: 121 s pass without a spawn until
    // the visitor enters again.
    Frames(121, 1.0F);
    EXPECT_EQ(point.SpawnedActors().size(), 1U) << "the trigger must be entered again";
    trigger.OnTriggerEnter(player);
    EXPECT_EQ(point.SpawnedActors().size(), 2U);
}

// The last kill of a single-time point lists its GUID once; the saved record keeps it, and a
// later load of the point removes it and switches its trigger off.
TEST_F(SpawnerComponents, ASingleTimePointIsEliminatedByItsLastKillAndGoneOnTheNextLoad) {
    EnemySpawner2& point = SpawnPoint<SingleTimeEnemySpawn>("single");
    // Assigned after the point has woken, so the elimination must use the guid as it is at the
    // last kill.
    point.guid = "3f0c2d0e-1111-4222-8333-944455556666";
    // Forget drops the returned task; both spawns are counted without running a frame, so they
    // finish within the call.
    point.Spawn().Forget();
    point.Spawn().Forget();
    ASSERT_EQ(point.SpawnedActors().size(), 2U);
    Kill(*Spawned(point, 0));
    EXPECT_TRUE(Eliminated().empty()) << "one of its enemies still lives";
    Kill(*Spawned(point, 1));
    // Comparing with a one-element list also catches a guid that was added twice.
    EXPECT_EQ(Eliminated(), std::vector<std::string>{point.guid});
    ASSERT_EQ(saves.SaveData(saves.LoadData<GameSaveDataV2>()), SaveOutcome::Written);
    // Looks in the written document itself, so the guid must have got through serialisation and
    // not just into the loaded record.
    EXPECT_NE(saves.documents[GameSaveDataV2::Type().Key()].find(point.guid), std::string::npos);

    // Built by hand because SpawnPoint would wake the object before a caller could set the guid.
    // The dormant guard lives until the lambda returns, so the guid and the injected services are
    // in place when the components wake.
    EnemySpawner2& reloaded = [&]() -> EnemySpawner2& {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("single again");
        auto dormant = scene.GetWorld().Dormant();
        auto* spawner = object->AddComponent<EnemySpawner2>();
        spawner->guid = point.guid;
        object->AddComponent<SpawnTrigger>();
        object->AddComponent<SingleTimeEnemySpawn>();
        container.Instantiator().InjectGameObject(*object);
        actors.emplace_back(object);
        return *spawner;
    }();
    // Checked before any frame: the point must be inactive and its trigger off as soon as it has
    // woken, since removal comes later.
    EXPECT_FALSE(reloaded.gameObject()->ActiveSelf());
    EXPECT_FALSE(reloaded.GetComponent<SpawnTrigger>()->IsEnabled());
    // Taken while the object exists, because the plain reference must not be used once the frames
    // below have destroyed it; the Ref then tests false.
    const engine::Ref<engine::GameObject> gone(reloaded.gameObject());
    Frames(2);
    EXPECT_FALSE(gone) << "removed from the scene";

    EnemySpawner2& other = SpawnPoint<SingleTimeEnemySpawn>("unknown guid");
    other.guid = "not-in-the-save";
    EXPECT_TRUE(other.gameObject()->ActiveSelf());
}

TEST_F(SpawnerComponents, AnUnclearableEnemySurvivesHubClearOutsUntilItDies) {
    EnemySpawner2& guarded = SpawnPoint<UnclearableEnemySpawn>("guarded");
    EnemySpawner2& plain = SpawnPoint("plain");
    guarded.Spawn().Forget();
    plain.Spawn().Forget();
    ActorEnemy* kept = Spawned(guarded, 0);
    ActorEnemy* cleared = Spawned(plain, 0);
    Enemies().Spawning().DisableAvailableEnemies();
    // The exact match proves two things: the plain enemy was put back once, and the guarded one
    // not at all.
    EXPECT_EQ(pool.put, std::vector<ActorEnemy*>{cleared});

    Kill(*kept);
    Enemies().Register(*kept);  // a body still listed after its death is no longer protected
    // Emptied so that the search below can find the body only through the second clear-out.
    pool.put.clear();
    Enemies().Spawning().DisableAvailableEnemies();
    EXPECT_NE(std::find(pool.put.begin(), pool.put.end(), kept), pool.put.end());
}

// A player respawn puts the point's enemies in play back into the pool and spawns anew; a body
// that died here is someone else's by then and is left alone.
TEST_F(SpawnerComponents, APlayerRespawnPutsThePointsLivingEnemiesBackAndSpawnsAnew) {
    EnemySpawner2& point = SpawnPoint<RespawnOnPlayerDeath>("respawn");
    Frames(1);
    point.Spawn().Forget();
    point.Spawn().Forget();
    ActorEnemy* dead = Spawned(point, 0);
    ActorEnemy* living = Spawned(point, 1);
    Kill(*dead);
    player.RespawnPlayer();
    EXPECT_EQ(pool.put, std::vector<ActorEnemy*>{living});
    // Two manual spawns plus one from the player's respawn make three, so index 2 is the new
    // enemy.
    ASSERT_EQ(point.SpawnedActors().size(), 3U);
    EXPECT_TRUE(Spawned(point, 2)->Alive());

    point.GetComponent<RespawnOnPlayerDeath>()->SetEnabled(false);
    player.RespawnPlayer();
    EXPECT_EQ(point.SpawnedActors().size(), 3U) << "switched off it does nothing";
}

}  // namespace
}  // namespace game::actor_test

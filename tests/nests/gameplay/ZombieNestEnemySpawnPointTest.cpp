/*
 * Checks real spawn points: whether their chance leads to a spawn, and when they enter and leave
 * the run's registry. Point sets up the spawner, the guid and the chance on an inactive object,
 * then activates it, and registration follows from that. Spawns are counted through the log line
 * of a spawner without its services, so no enemies are needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/EnemySpawner2.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "nests/gameplay/ZombieNestEnemySpawnPoint.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/gameplay/NestPlayDoubles.h"

namespace game::nestplay_test {

// Spawn points over spawners that were never given the enemy services: a spawn asked of one
// shows as its "never injected" line, so each line is one spawn request.
class ZombieNestEnemySpawnPoints : public ::testing::Test {
protected:
    // A fragment of the log line is enough, because the counts match on contained text.
    static constexpr const char* kRequested = "was never injected; nothing spawns";

    ZombieNestEnemySpawnPoint& Point(const std::string& guid, float chance) {
        engine::GameObject* object = world.CreateGameObject("Point " + guid);
        // Switched off while it is put together, so the point wakes only at SetActive(true), with
        // its spawner, chance and registries already set.
        object->SetActive(false);
        object->AddComponent<EnemySpawner2>()->guid = guid;
        auto* point = object->AddComponent<ZombieNestEnemySpawnPoint>();
        point->spawner = object->GetComponent<EnemySpawner2>();
        point->spawnChance = chance;
        point->Construct(registries);
        object->SetActive(true);
        return *point;
    }

    nests_test::NestsCoreRig rig;
    NestPlayer player;
    // Built from the rig and the player above it and used by the registries below, so this order
    // of members must stay.
    ZombieNestGameplayProgressService progress{rig.core, player};
    NestRunRegistries registries{progress};
    engine::World world;  // its points go before the run they are listed in
};

TEST_F(ZombieNestEnemySpawnPoints, TheChanceDecidesTheSpawnAndOneOutOfRangeIsClampedLogged) {
    struct Case {
        const char* guid;
        float chance;
        int requests;
        bool clamped;
    };
    // The chances sit at or beyond the ends of the range, so no result depends on a random roll:
    // 250 acts as 100 and spawns, -5 acts as 0 and does not.
    const Case cases[] = {
        {"never", 0.0F, 0, false},
        {"always", 100.0F, 1, false},
        {"above", 250.0F, 1, true},
        {"below", -5.0F, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        // Cleared before the point is made, so the counts cover this case alone, including
        // anything logged while it wakes.
        rig.log.Clear();
        ZombieNestEnemySpawnPoint& point = Point(c.guid, c.chance);
        point.Spawn();
        EXPECT_EQ(rig.log.Count(kRequested), c.requests);
        EXPECT_EQ(rig.log.Count("has spawn chance"), c.clamped ? 1 : 0);
    }
    // The points of earlier cases stay listed, and one that can never spawn is listed like the
    // others.
    EXPECT_EQ(registries.spawnPoints.SpawnPoints().size(), 4U);
}

TEST_F(ZombieNestEnemySpawnPoints, APointWithoutGuidIsLoggedAndNeverListed) {
    // The chance is 100, so only the empty guid can keep this point out.
    ZombieNestEnemySpawnPoint& point = Point("", 100.0F);

    EXPECT_TRUE(registries.spawnPoints.SpawnPoints().empty());
    EXPECT_EQ(rig.log.Count("its spawner no GUID; it never spawns"), 1);

    // Destroying a point that was never listed must leave the registry as it is.
    point.gameObject()->Destroy();
    EXPECT_TRUE(registries.spawnPoints.SpawnPoints().empty());
}

TEST_F(ZombieNestEnemySpawnPoints, ADestroyedPointLeavesTheRegistry) {
    ZombieNestEnemySpawnPoint& point = Point("spawn", 100.0F);
    ASSERT_EQ(registries.spawnPoints.SpawnPoints().size(), 1U);

    // No frame runs between the destruction and the check, so the point has to leave the registry
    // at once.
    point.gameObject()->Destroy();
    EXPECT_TRUE(registries.spawnPoints.SpawnPoints().empty());
}

}  // namespace game::nestplay_test

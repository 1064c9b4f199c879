/*
 * Boots the camp scene and checks when three spawn points send a walker, and when they must not.
 * The fixture subscribes to enemy spawns and records each with the place it appeared, so a test
 * asks what came at one spot and ignores the rest. Each test boots, reads a spot's position, moves
 * the player or breaks the crate, then runs frames until the record changes or a wait has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Combat.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace camp_spawn_points_test {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The camp's outskirt spawn points, which send a walker when the player steps onto them.
class CampHubSpawnPoints : public session_test::HubStage {
protected:
    void BootCamp() {
        ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
        Watch();
    }
    // Restarts the record from empty. It runs after a boot because the subscription is taken from
    // that session's enemy facade, so a test that reboots must call it again.
    void Watch() {
        spawned.clear();
        spawning = engine::ScopedSubscription(
            Project<IEnemyFacade>().Spawning().OnEnemySpawned(), [this](ActorEnemy& enemy) {
                // The position is copied at the moment of spawning; a walker that has since moved
                // off still counts for its spot.
                spawned.push_back({&enemy, enemy.transform()->Position()});
            });
    }
    // An unknown name fails the test without stopping it and yields the origin.
    engine::Vector3 Spot(const char* name) {
        auto* point = Named<EnemySpawner2>(name);
        EXPECT_NE(point, nullptr) << name;
        return point != nullptr ? point->transform()->Position() : engine::Vector3{};
    }
    // The enemies spawned at that spot since watching began, in order.
    std::vector<ActorEnemy*> SpawnedAt(const engine::Vector3& spot) {
        std::vector<ActorEnemy*> here;
        for (const Spawn& spawn : spawned) {
            // A spawn 1.9 units away counts, one at exactly 2.0 does not. Entries whose enemy
            // reference has become null are skipped, so the count can drop below the number
            // recorded.
            if (engine::Vector3::Distance(spawn.at, spot) < 2.0F && spawn.enemy.Get() != nullptr) {
                here.push_back(spawn.enemy.Get());
            }
        }
        return here;
    }
    static void Kill(ActorEnemy& enemy) {
        enemy.Health()->TakeDamage(DamageArgs(1000000, nullptr, enemy.Health()));
    }
    // Returns a copy, so later saves do not change a list already taken.
    std::vector<std::string> EliminatedSpawners() {
        return Project<ISaveDataService>().LoadData<GameSaveDataV2>()->eliminatedSpawners;
    }

    struct Spawn {
        engine::Ref<ActorEnemy> enemy;
        engine::Vector3 at;
    };
    std::vector<Spawn> spawned;
    // Declared after the list on purpose to keep: members are destroyed in reverse order, so the
    // subscription goes before the vector its callback fills.
    engine::ScopedSubscription spawning;
};

// The prowler's spot sends one walker when the player steps on it, none more while it lives
// or after it died; its death eliminates the spot, which is gone after a reboot.
TEST_F(CampHubSpawnPoints, TheProwlerComesOnceAndItsSpotIsGoneForGoodAfterItsDeath) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    const engine::Vector3 spot = Spot("ProwlerSpawn");
    // Copied now, since the spawner may no longer exist when the id is compared.
    const std::string guid = Named<EnemySpawner2>("ProwlerSpawn")->guid;
    Frames(30);
    EXPECT_TRUE(SpawnedAt(spot).empty()) << "nobody came before the player";

    Stand(spot);
    ASSERT_TRUE(session->RunUntil([&] { return !SpawnedAt(spot).empty(); }, 60, kFrame));
    // Leaving for the origin and coming back makes the player enter the spot a second time while
    // the walker lives.
    Stand({0.0F, 0.0F, 0.0F});
    Stand(spot);
    Frames(30);
    ASSERT_EQ(SpawnedAt(spot).size(), 1U) << "one while it lives";
    // Still empty here, so the entry found after the kill comes from the death, not from the
    // spawn.
    EXPECT_TRUE(EliminatedSpawners().empty());

    Kill(*SpawnedAt(spot).front());
    Frames(5);
    // Comparing the whole list also fails on a duplicate entry or on another spawner's id.
    EXPECT_EQ(EliminatedSpawners(), std::vector<std::string>{guid});
    Stand({0.0F, 0.0F, 0.0F});
    Stand(spot);
    Frames(30);
    EXPECT_EQ(SpawnedAt(spot).size(), 1U) << "it never respawns";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Watch();
    Frames(2);
    auto* gone = Named<EnemySpawner2>("ProwlerSpawn");
    // Either outcome passes: the spawner is not found, or it is found but inactive.
    EXPECT_TRUE(gone == nullptr || !gone->gameObject()->ActiveInHierarchy());
    Stand(spot);
    Frames(30);
    EXPECT_TRUE(SpawnedAt(spot).empty());
    EXPECT_NE(Named<EnemySpawner2>("StalkerSpawn"), nullptr) << "the other spot stays";
}

// The stalker's walker outlasts the clearing of the camp's enemies; its spot sends no other
// while it lives.
TEST_F(CampHubSpawnPoints, TheStalkerOutlastsAClearingOfTheCampsEnemies) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    const engine::Vector3 spot = Spot("StalkerSpawn");
    Stand(spot);
    ASSERT_TRUE(session->RunUntil([&] { return !SpawnedAt(spot).empty(); }, 60, kFrame));
    ActorEnemy* stalker = SpawnedAt(spot).front();

    Project<IEnemyFacade>().Spawning().DisableAvailableEnemies();
    Frames(2);
    // Both are checked because a walker could be switched off without dying.
    EXPECT_TRUE(stalker->gameObject()->ActiveInHierarchy() && stalker->Alive())
        << "the clearing leaves it";
    Stand({0.0F, 0.0F, 0.0F});
    Stand(spot);
    Frames(30);
    EXPECT_EQ(SpawnedAt(spot).size(), 1U);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Spawn"));
}

// The rotten crate hides a walker: breaking it sends one from behind it, at the player at once.
TEST_F(CampHubSpawnPoints, BreakingTheRottenCrateLetsOutAWalkerThatGoesForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    const engine::Vector3 spot = Spot("RottenCrateLurker");
    auto* crate = Named<ResourceBehaviour>("RottenCrate");
    ASSERT_NE(crate, nullptr);
    Stand(crate->transform()->Position() + engine::Vector3{0.0F, 0.0F, -2.0F});
    Frames(30);
    EXPECT_TRUE(SpawnedAt(spot).empty()) << "nobody while it stands";

    // Damage equal to the full health breaks an untouched crate in one hit.
    crate->TakeDamage(DamageArgs(crate->MaxHealth(), nullptr, crate));
    ASSERT_TRUE(session->RunUntil([&] { return !SpawnedAt(spot).empty(); }, 60, kFrame));
    ActorEnemy* lurker = SpawnedAt(spot).front();
    auto* combat = lurker->GetComponent<Combat>();
    ASSERT_NE(combat, nullptr);
    // No frames run between seeing the spawn and this check, so a target picked up later would
    // fail it.
    EXPECT_EQ(combat->Target(), static_cast<IDamageable*>(player))
        << "told of the player when it comes";
}

}  // namespace camp_spawn_points_test
}  // namespace game

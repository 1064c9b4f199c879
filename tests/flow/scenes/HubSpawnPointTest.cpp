/*
 * Places a walker spawn point in the running hub and follows one full cycle: spawn, death with its
 * sounds and loot, cooldown and the next spawn. The spawner's list of spawned actors carries the
 * test, as a dead walker keeps its entry and the next one is added behind it. Sounds are read from
 * the sound library's records and loot by counting uncollected drops in the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/IActorStats.h"
#include "combat/enemies/AutoSpawning.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The running hub with a walker spawn point placed as a scene places one: it spawns when it
// comes up, and its walker's death drops the walker's loot, sounds, and brings the next
// walker two minutes of game time later.
class HubSpawnPoint : public session_test::Session {
protected:
    void StartInHub() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
    }
    // The components are added, configured and injected while the dormant guard lives, so the
    // spawner comes up with its enemy type, respawn flag and services already set. Setting them
    // after the block would be too late for the first spawn.
    EnemySpawner2& PlaceSpawnPoint(const engine::Vector3& at) {
        engine::GameObject* object = session->World().CreateGameObject("WalkerSpawnPoint");
        object->transform()->SetPosition(at);
        EnemySpawner2* spawner = nullptr;
        {
            auto dormant = session->World().Dormant();
            spawner = object->AddComponent<EnemySpawner2>();
            spawner->allowedEnemies = EnemyType::Walker;
            object->AddComponent<AutoSpawning>()->canRespawn = true;
            Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
        }
        return *spawner;
    }
    // Gives null when the index is past the list, when the view is gone and when the view has no
    // ActorEnemy, so it can be polled as a wait condition.
    ActorEnemy* Spawned(const EnemySpawner2& spawner, std::size_t index) {
        if (spawner.SpawnedActors().size() <= index) {
            return nullptr;
        }
        ActorView* view = spawner.SpawnedActors()[index].Get();
        return view != nullptr ? view->GetComponent<ActorEnemy>() : nullptr;
    }
    int ActiveDrops() {
        int drops = 0;
        for (ResourceLootDrop* drop : session->World().FindObjectsOfType<ResourceLootDrop>(false)) {
            drops += drop->Collected() ? 0 : 1;
        }
        return drops;
    }
    int Played(const std::string& key) {
        const auto& records = session->Host().SoundLibrary().Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
            return r.action == engine::SoundRecord::Action::Play && r.key == key;
        }));
    }
};

TEST_F(HubSpawnPoint, AWalkerSpawnsAtLoadDropsItsLootAndSoundsOnDeathAndReturnsAfterTwoMinutes) {
    StartInHub();
    const engine::Vector3 at{-4.0F, 0.0F, -14.0F};
    EnemySpawner2& spawner = PlaceSpawnPoint(at);
    ASSERT_TRUE(session->RunUntil([&] { return Spawned(spawner, 0) != nullptr; }, 120, kFrame));
    ActorEnemy* walker = Spawned(spawner, 0);
    EXPECT_EQ(walker->Type(), EnemyType::Walker);
    // The walker stands slightly above the point: with at.y at 0 its height must lie between 0.14
    // and 0.16.
    EXPECT_NEAR(walker->transform()->Position().y, at.y + 0.15F, 0.01F);
    EXPECT_EQ(walker->Stats()->Level(), Project<IEnemyFacade>().GlobalLevel());
    EXPECT_GE(walker->Stats()->Level(), 1);

    // Drops already lying in the hub are counted before the kill, so the later check sees an
    // increase and not just a drop.
    const int dropsBefore = ActiveDrops();
    // The damage is far above a walker's health, so one hit kills. Death and both sounds are
    // checked before another frame is stepped, while the loot is given time to appear.
    Project<IDamageFacade>().ApplyDamage(DamageArgs(1000000, nullptr, walker->Damageable(), 0.0F,
                                                    0.0F, walker->transform()->Position()));
    EXPECT_FALSE(walker->Alive());
    EXPECT_EQ(Played("Sound zombieDeath"), 1);
    EXPECT_EQ(Played("Sound zombieHit"), 1);
    ASSERT_TRUE(session->RunUntil([&] { return ActiveDrops() > dropsBefore; }, 120, kFrame))
        << "the walker's loot reaches the world as drops";

    // Two minutes of game time in coarse frames; the next walker comes only at their end.
    const float step = 0.25F;
    // The condition is never true, so the run spends its full 118 / 0.25 = 472 frames and its
    // result is ignored. Stopping at 118 seconds leaves room for the loot wait above, which may
    // already have taken up to two seconds of the cooldown.
    session->RunUntil([] { return false; }, static_cast<int>(118.0F / step), step);
    EXPECT_EQ(spawner.SpawnedActors().size(), 1U) << "not before the cooldown";
    // The remaining window is 4 / 0.25 = 16 frames, which carries the clock past the two minutes.
    // A size of 2 means the dead walker's entry plus the new one, hence index 1 below.
    ASSERT_TRUE(session->RunUntil([&] { return spawner.SpawnedActors().size() == 2; },
                                  static_cast<int>(4.0F / step), step));
    ActorEnemy* next = Spawned(spawner, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Alive());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "EnemySpawner2"));
}

}  // namespace
}  // namespace game

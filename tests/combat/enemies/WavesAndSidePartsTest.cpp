/*
 * Checks enemy waves and the parts that react to a single enemy's life: refills, forced aggro,
 * suppressed loot, sounds, waypoints and a boss that calls in adds. The wave tests configure a
 * spawner through MakeWaves, start it with Activate and let Frames advance its loop; the sound and
 * boss tests act directly and run no frames. Results come from each point's SpawnedActors, where
 * the dead keep their index, and from what the rig's services recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/actors/SpawnEnemiesOnHealthChange.h"
#include "combat/damage/TargetScanner.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "config/records/EnemyConfigs.h"
#include "engine/audio/SoundEventLibrary.h"
#include "tests/combat/enemies/SpawnerRig.h"

namespace game::actor_test {
namespace {

class Waves : public SpawnerRig {
protected:
    // Fills in the limits and points while the object is dormant, so the component wakes fully
    // configured. A caller can still set a field such as forceAggroPlayer on the result, as long
    // as it does so before Activate.
    SpawnEnemiesInWaves& MakeWaves(int perWave, int threshold, int maximum,
                                   std::vector<EnemySpawner2*> points) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Waves");
        SpawnEnemiesInWaves* waves = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            waves = object->AddComponent<SpawnEnemiesInWaves>();
            waves->enemiesPerWave = perWave;
            waves->spawnThreshold = threshold;
            waves->maxEnemiesAmount = maximum;
            for (EnemySpawner2* point : points) {
                waves->enemySpawners.emplace_back(point);
            }
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        return *waves;
    }
    std::vector<ActorEnemy*> AllSpawned(const std::vector<EnemySpawner2*>& points) {
        std::vector<ActorEnemy*> spawned;
        for (EnemySpawner2* point : points) {
            for (std::size_t i = 0; i < point->SpawnedActors().size(); ++i) {
                spawned.push_back(Spawned(*point, i));
            }
        }
        return spawned;
    }
    // Counts the Play records with exactly this key; each match adds 1 and records of other
    // actions add 0.
    int Played(const std::string& key) {
        int played = 0;
        for (const auto& record : soundLibrary.Records()) {
            played += record.action == engine::SoundRecord::Action::Play && record.key == key;
        }
        return played;
    }
};

TEST_F(Waves, AWaveIsRefilledWhenThinnedToItsThresholdUntilItsMaximum) {
    EnemySpawner2& point = SpawnPoint("wave point");
    // Four per wave, refilled when one is left, with a maximum of nine.
    SpawnEnemiesInWaves& waves = MakeWaves(4, 1, 9, {&point});
    waves.Activate();
    Frames(2);
    ASSERT_EQ(point.SpawnedActors().size(), 4U);
    Kill(*Spawned(point, 0));
    Kill(*Spawned(point, 1));
    Frames(3);
    EXPECT_EQ(point.SpawnedActors().size(), 4U) << "two living are above the threshold";
    // One enemy is left, which equals the threshold, so the wave is filled up to four living
    // again: 4 - 1 = 3 new ones, 7 in total.
    Kill(*Spawned(point, 2));
    Frames(2);
    EXPECT_EQ(point.SpawnedActors().size(), 7U) << "the third death refills three";
    // Index 3 is the survivor of the first wave, 4 and 5 belong to the refill; index 6 stays alive
    // and brings the count back to the threshold.
    for (std::size_t i = 3; i < 6; ++i) {
        Kill(*Spawned(point, i));
    }
    Frames(2);
    // At 7 the total is still below 9, so a whole refill of three goes out and ends at 10: the
    // maximum decides whether a refill starts and does not cut it short.
    EXPECT_EQ(point.SpawnedActors().size(), 10U) << "the last refill passes the maximum";
    // These are the four still living. With 10 spawned against a maximum of 9, even an empty field
    // gets no refill.
    for (std::size_t i = 6; i < 10; ++i) {
        Kill(*Spawned(point, i));
    }
    Frames(5);
    EXPECT_EQ(point.SpawnedActors().size(), 10U) << "then no more";
}

TEST_F(Waves, ForcedAggroTakesThePointsInTurnAndAlertsOverThreeHundredMetres) {
    engine::GameObject* hero = scene.GetWorld().CreateGameObject("player");
    actors.emplace_back(hero);
    player.player = hero->AddComponent<ActorHealth>();
    // Forced alerts are expected at this position, recorded as "4,0,7".
    player.position = {4.0F, 0.0F, 7.0F};
    for (const bool force : {false, true}) {
        const std::string suffix = force ? " forced" : "";
        std::vector<EnemySpawner2*> points = {&SpawnPoint("a" + suffix), &SpawnPoint("b" + suffix),
                                              &SpawnPoint("c" + suffix)};
        // Drops what the previous pass recorded, so the expected alerts belong to this pass alone.
        alerts.alerts.clear();
        // Wave size and maximum are both six, so the whole run is a single wave shared out over
        // three points.
        SpawnEnemiesInWaves& waves = MakeWaves(6, 0, 6, points);
        waves.forceAggroPlayer = force;
        waves.Activate();
        Frames(2);
        std::vector<std::size_t> perPoint;
        for (EnemySpawner2* point : points) {
            perPoint.push_back(point->SpawnedActors().size());
        }
        // Without force all six come from one point, and the test does not fix which; sorting
        // turns any such result into 0, 0, 6. Taking the points in turn gives 2 each.
        std::sort(perPoint.begin(), perPoint.end());
        EXPECT_EQ(perPoint,
                  force ? (std::vector<std::size_t>{2, 2, 2}) : (std::vector<std::size_t>{0, 0, 6}))
            << suffix;
        // One alert per enemy, so six equal entries when forced and none otherwise.
        EXPECT_EQ(alerts.alerts,
                  force ? std::vector<std::string>(6, "300 at 4,0,7") : std::vector<std::string>{})
            << suffix;
        for (EnemySpawner2* point : points) {
            for (const auto& spawned : point->SpawnedActors()) {
                const auto* scanner = spawned->GetComponent<TargetScanner>();
                ASSERT_NE(scanner, nullptr);
                // A forced enemy never loses interest, which shows as an infinite aggro duration;
                // an unforced one keeps a finite duration.
                EXPECT_EQ(std::isinf(scanner->AggroDuration()), force) << suffix;
            }
        }
        waves.Deactivate();
    }
}

TEST_F(Waves, ASecondActivationIsRefusedAndWavesWithoutPointsDoNotStart) {
    EnemySpawner2& point = SpawnPoint("point");
    SpawnEnemiesInWaves& waves = MakeWaves(2, 0, 2, {&point});
    waves.Activate();
    waves.Activate();
    // A second loop would show up here as four enemies instead of two.
    Frames(3);
    EXPECT_EQ(log.Count(SpawnEnemiesInWaves::kAlreadyActivated), 1);
    EXPECT_EQ(point.SpawnedActors().size(), 2U) << "one loop only";

    SpawnEnemiesInWaves& empty = MakeWaves(2, 0, 2, {});
    empty.Activate();
    EXPECT_FALSE(empty.IsActivated());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, SpawnEnemiesInWaves::kNoSpawnPoints));
}

// A wave enemy's loot is off for that life only: the same body spawned again by an ordinary
// point drops its loot, half a metre above where it died.
TEST_F(Waves, AWaveEnemyDropsNoLootButItsBodyReusedOutsideAWaveDoes) {
    EnemySpawner2& wavePoint = SpawnPoint("wave point");
    SpawnEnemiesInWaves& waves = MakeWaves(1, 0, 1, {&wavePoint});
    waves.Activate();
    Frames(2);
    ActorEnemy* body = Spawned(wavePoint, 0);
    ASSERT_NE(body, nullptr);
    Kill(*body);
    // MakePooledEnemy hands the body out with its loot switched on, so the wave must have switched
    // it off after the spawn.
    EXPECT_TRUE(loot.drops.empty());

    // The pool hands the same body to an ordinary point.
    pool.make = [this, body](EnemyType, int, engine::Vector3 at) {
        body->transform()->SetPosition(at);
        // Brings the killed body back to life: it can be damaged again, has health, and has its
        // loot on as a fresh spawn would.
        body->Damageable()->SetDamageable(true);
        body->GetComponent<ActorHealth>()->SetMaxHealth(10);
        body->GetComponent<DropLootOnDeath>()->SetEnabled(true);
        return body;
    };
    EnemySpawner2& ordinary = SpawnPoint("ordinary", {3.0F, 1.0F, 0.0F});
    ordinary.Spawn().Forget();
    // Guards the premise of the test: the point must have received the very body that died in the
    // wave.
    ASSERT_EQ(Spawned(ordinary, 0), body);
    body->Stats()->SetLevel(1);
    Kill(*body);
    ASSERT_EQ(loot.drops.size(), 1U);
    // The point stands at y = 1 and the body at 1.15, so a drop half a metre higher lands at 1.65.
    EXPECT_FLOAT_EQ(loot.drops[0].at.y, 1.15F + 0.5F);
    EXPECT_EQ(loot.drops[0].table, body->Config()->lootTableConfig.Shared());
}

TEST_F(Waves, AnEnemySoundsItsHitsDeathAndNoticeAndShowsItsWaypointFromNoticeToDeath) {
    EnemySpawner2& point = SpawnPoint("point");
    point.Spawn().Forget();
    ActorEnemy& enemy = *Spawned(point, 0);
    auto* waypoint = enemy.GetComponent<WaypointOwner>();
    waypoint->Setup(WaypointType::Enemy, {});
    auto* sounds = enemy.GetComponent<ActorEnemySounds>();
    sounds->hitSoundEvent = "Sound zombieHit";
    sounds->deathSoundEvent = "Sound zombieDeath";
    sounds->noticeSoundEvent = "";  // silent
    engine::GameObject* target = scene.GetWorld().CreateGameObject("target");
    actors.emplace_back(target);
    auto* targetHealth = target->AddComponent<ActorHealth>();
    targetHealth->team = Team::Player;

    // Noticed twice, but the single "add" expected below shows that a repeated notice does not add
    // the waypoint again.
    enemy.Combat()->Notify(targetHealth);
    enemy.Combat()->Notify(targetHealth);
    const std::string tag = waypoint->WaypointIdentifier();
    EXPECT_EQ(waypoints.calls, std::vector<std::string>{"add " + tag});
    // One point of damage leaves the enemy alive, so the hit sound is tested apart from the death
    // sound.
    enemy.Damageable()->TakeDamage(DamageArgs(1, nullptr, enemy.Damageable()));
    EXPECT_EQ(Played("Sound zombieHit"), 1);
    Kill(enemy);
    // The killing blow counts as a hit too: it plays the hit sound a second time along with the
    // death sound.
    EXPECT_EQ(Played("Sound zombieHit"), 2);
    EXPECT_EQ(Played("Sound zombieDeath"), 1);
    EXPECT_EQ(waypoints.calls,
              (std::vector<std::string>{"add " + tag, "remove " + tag + " animated"}));
}

// A boss whose health crosses 80, 60, 40 and 20 % calls in one wave each; a hit from full
// health to 55 % calls only the first, the next change the second, and the killing hit none.
TEST_F(Waves, ABossCallsInAddsAtEachFifthOfItsHealth) {
    EnemySpawner2& arenaPoint = SpawnPoint("arena point");
    engine::GameObject* object = scene.GetWorld().CreateGameObject("boss");
    actors.emplace_back(object);
    SpawnEnemiesOnHealthChange* adds = nullptr;
    ActorHealth* health = nullptr;
    {
        // The health, the adds component and its point must all be in place before the boss wakes.
        auto dormant = scene.GetWorld().Dormant();
        object->AddComponent<ActorView>();
        health = object->AddComponent<ActorHealth>();
        adds = object->AddComponent<SpawnEnemiesOnHealthChange>();
        adds->spawnCount = 2;
        adds->enemySpawners.emplace_back(&arenaPoint);
        container.Instantiator().InjectGameObject(*object);
    }
    engine::GameObject* hero = scene.GetWorld().CreateGameObject("player");
    actors.emplace_back(hero);
    // The adds need a player to run at; without one the notified check below would have no target.
    player.player = hero->AddComponent<ActorHealth>();
    hero->GetComponent<ActorHealth>()->team = Team::Player;
    health->SetMaxHealth(1000);
    // Returns the total spawned so far, not the number from this hit; with spawnCount at 2, each
    // wave raises it by two.
    const auto hit = [&](int damage) {
        health->TakeDamage(DamageArgs(damage, nullptr, health));
        return arenaPoint.SpawnedActors().size();
    };
    Enemies().SetEnemyLevel(6);
    EXPECT_EQ(hit(100), 0U) << "90 %";
    // 900 - 350 = 550 passes both 80 % and 60 %, yet one change releases one wave, so the second
    // stays due.
    EXPECT_EQ(hit(350), 2U) << "55 %: the 80 % wave";
    // 540 crosses no new mark; this change merely releases the wave that was still due.
    EXPECT_EQ(hit(10), 4U) << "54 %: the 60 % wave at the next change";
    EXPECT_EQ(hit(10), 4U) << "53 %";
    EXPECT_EQ(Spawned(arenaPoint, 3)->Stats()->Level(), 6);
    EXPECT_TRUE(Spawned(arenaPoint, 3)->Combat()->IsNotified()) << "the add runs at the player";
    // 530 - 130 = 400 is exactly 40 %, so reaching a mark is enough to call its wave.
    EXPECT_EQ(hit(130), 6U) << "40 %";
    EXPECT_EQ(hit(400), 6U) << "the killing hit calls none";
    // The 20 % wave was passed by the killing hit and never called, so it is still counted.
    EXPECT_EQ(adds->WavesToCome(), 1);
}

}  // namespace
}  // namespace game::actor_test

/*
 * Plays window and railing encounters at 60 frames a second and checks where the enemy is, when it
 * can be hurt and when it starts to fight. Encounter builds a trigger, the trigger asks the rig's
 * pool for an enemy, and the pool's make function assembles one from the shipped configuration.
 * From there Step carries the world and the tweens forward together. Times are counted in frames,
 * so a change to a clip length or a move time shifts the step counts that follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorAnimations.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/Combat.h"
#include "combat/actors/EnemyStats.h"
#include "combat/enemies/encounters/EnemyRailingTrigger.h"
#include "combat/enemies/encounters/EnemyWindowTrigger.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/behaviour/Wait.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/Constants.h"
#include "support/ClipOfLength.h"
#include "support/WorldFrames.h"
#include "tests/combat/enemies/SpawnerRig.h"

namespace game::actor_test {
namespace {

// A step count divided by 60 gives seconds: Step(30) is half a second and 120 frames are 2 s.
constexpr float kFrame = 1.0F / 60.0F;

using test_support::ClipOfLength;

// Encounter enemies come from the pool with clips, navigation and a tree, as the templates
// carry them; the rig's frames run the tweens too.
class EncounterTriggers : public SpawnerRig {
protected:
    EncounterTriggers() {
        pool.make = [this](EnemyType type, int level, engine::Vector3 at) -> ActorEnemy* {
            const auto& shipped = configs.service.EnemyConfigs();
            const auto config = std::find_if(shipped.begin(), shipped.end(),
                                             [&](const auto& c) { return c->enemyType == type; });
            // A type without a configuration gives no enemy; the last part of the missing-parts
            // test relies on this.
            if (config == shipped.end()) {
                return nullptr;
            }
            auto& object =
                MakeActor<engine::AnimationPlayer, engine::PathFollower, ActorHealth, EnemyStats,
                          AINavigation, ActorAnimations, Combat,
                          engine::behaviour::BehaviourTreeComponent, ActorEnemy>("enemy", *config);
            // The enemy is placed and given its level before it is registered, so whoever finds it
            // there sees it complete.
            object.transform()->SetPosition(at);
            auto* enemy = object.GetComponent<ActorEnemy>();
            enemy->Stats()->SetLevel(level);
            Enemies().Register(*enemy);
            return enemy;
        };
        // The player's body borrows the walker's configuration, so its team has to be changed to
        // Player. The chase check at the end compares the enemies' target with this body.
        auto* body = MakeActor<ActorHealth>("player", ConfigOf(EnemyType::Walker))
                         .GetComponent<ActorHealth>();
        body->team = Team::Player;
        player.player = body;
    }
    // The tween manager is reached through a global and may still hold moves of this test's
    // objects, so they are ended before the rig is taken down.
    ~EncounterTriggers() override { engine::TweenManager::Current().KillAll(); }

    void Step(int count = 1) {
        // One world frame and then one tween update, again and again. Running the world frames in
        // one go and the tweens afterwards would let clips and moves drift apart.
        for (int i = 0; i < count; ++i) {
            test_support::RunWorldFrames(scene.GetWorld(), 1, kFrame);
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }
    // The point looks along +Z unless told otherwise. That direction matters for the window, whose
    // arc stops short of the end along the end's forward.
    engine::Transform& Point(const std::string& name, const engine::Vector3& at,
                             const engine::Vector3& forward = {0.0F, 0.0F, 1.0F}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        object->transform()->SetForward(forward);
        points.emplace_back(object);
        return *object->transform();
    }
    template <typename T>
    T& Encounter(const std::string& name, const engine::Vector3& at,
                 const std::function<void(T&)>& configure) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        // The position is set before configure runs, as the railings read it there to place their
        // points.
        object->transform()->SetPosition(at);
        T* encounter = nullptr;
        {
            // While this scope lasts the new component does not wake, so it is configured and
            // injected first. The block's end lets it wake with its fields filled in.
            auto dormant = scene.GetWorld().Dormant();
            encounter = object->AddComponent<T>();
            configure(*encounter);
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        return *encounter;
    }
    // Both halves must be on: an enemy that can strike but not walk, or the reverse, does not
    // count. The cast goes to the concrete class, and a missing navigation simply gives false.
    static bool Fighting(const ActorEnemy& enemy) {
        const auto* navigation = dynamic_cast<const AINavigation*>(enemy.Navigation());
        return enemy.Combat() != nullptr && enemy.Combat()->ActorEnabled() &&
               navigation != nullptr && navigation->ActorEnabled();
    }

    std::vector<engine::Ref<engine::GameObject>> points;
};

// With the defaults the enemy arcs from the opening for the jump clip's length at half speed
// (2 s for a 1 s clip), 2.5 m high, to 1.5 m short of the end along its forward, then moves
// onto the end in 0.7 s; it can be hurt from the landing on and fights once its land clip is
// over, the landing collider off again.
TEST_F(EncounterTriggers, AWindowEnemyArcsInShortOfTheEndThenSettlesAndFights) {
    auto& window =
        Encounter<EnemyWindowTrigger>("Window", {0.0F, 0.0F, 0.0F}, [this](EnemyWindowTrigger& w) {
            w.enemyStartPosition = &Point("Opening", {0.0F, 1.0F, 0.0F});
            w.enemyEndPosition = &Point("Inside", {0.0F, 0.0F, 6.0F});
            w.enemyJumpAnimation = ClipOfLength("Jump", 1.0F);
            w.enemyLandAnimation = ClipOfLength("Land", 0.5F);
            engine::GameObject* landing = scene.GetWorld().CreateGameObject("Landing");
            points.emplace_back(landing);
            auto* collider = landing->AddComponent<engine::BoxCollider>();
            // Off at the start, so that finding it on after the first frame shows the encounter
            // switched it.
            collider->SetEnabled(false);
            w.endPositionCollider = collider;
        });
    window.StartEnemyEncounter();
    Step();
    ActorEnemy* jumper = window.enemy.Get();
    ASSERT_NE(jumper, nullptr);
    EXPECT_TRUE(window.HasSpawnedEnemy());
    EXPECT_TRUE(window.endPositionCollider->Enabled());
    EXPECT_TRUE(jumper->Invincible());
    EXPECT_FALSE(Fighting(*jumper));

    float highest = 0.0F;
    bool hurtableEarly = false;
    // With the one frame before it, the loop brings the enemy to frame 120, the end of the 2 s
    // arc.
    for (int frame = 1; frame < 120; ++frame) {  // the arc: 2 s
        Step();
        highest = std::max(highest, jumper->transform()->Position().y);
        // Once true, the flag stays true. It watches the first 1.5 s and leaves the frames near
        // the landing out.
        hurtableEarly = hurtableEarly || (frame < 90 && !jumper->Invincible());
    }
    // Halfway, the straight line from 1 m to 0 is at 0.5 m, and 2.5 m above it makes 3 m.
    EXPECT_NEAR(highest, 1.0F + 2.5F - 0.5F, 0.1F) << "2.5 m over the line from 1 m down to 0";
    EXPECT_LT(engine::Vector3::Distance(jumper->transform()->Position(), {0.0F, 0.0F, 4.5F}), 0.15F)
        << "1.5 m short of the end";
    EXPECT_FALSE(hurtableEarly) << "the slowed clip plays 2 s";
    // Frame 126, 2.1 s in, just after the landing.
    Step(6);
    EXPECT_FALSE(jumper->Invincible()) << "landing";
    EXPECT_FALSE(Fighting(*jumper));
    // Frame 150. The settling move starts at 2 s and takes 0.7 s, so it has 0.2 s left although
    // the land clip has just run its 0.5 s.
    Step(24);  // 2.5 s
    EXPECT_GT(engine::Vector3::Distance(jumper->transform()->Position(), {0.0F, 0.0F, 6.0F}), 0.05F)
        << "still settling";
    Step(18);  // 2.8 s: past the land clip and the 0.7 s move
    EXPECT_TRUE(Fighting(*jumper));
    EXPECT_FALSE(window.endPositionCollider->Enabled());
    EXPECT_LT(engine::Vector3::Distance(jumper->transform()->Position(), {0.0F, 0.0F, 6.0F}), 0.01F)
        << "on the end 0.7 s after the arc";
    EXPECT_FALSE(window.JumpSequence().IsActive());

    // A second start must neither spawn another enemy nor replace the first.
    window.StartEnemyEncounter();
    Step();
    EXPECT_EQ(window.enemy.Get(), jumper) << "once per scene";
}

// An enemy that dies in the jump never calls its land clip back: the landing still finishes
// after the land clip's length, so the collider goes off.
TEST_F(EncounterTriggers, AWindowEnemyKilledInTheJumpStillFinishesTheLanding) {
    auto& window = Encounter<EnemyWindowTrigger>("Window", {}, [this](EnemyWindowTrigger& w) {
        w.enemyStartPosition = &Point("Opening", {0.0F, 1.0F, 0.0F});
        w.enemyEndPosition = &Point("Inside", {0.0F, 0.0F, 6.0F});
        // At half speed this clip takes 1 s, or 60 frames, so the 62 steps below end just after
        // the landing begins.
        w.enemyJumpAnimation = ClipOfLength("Jump", 0.5F);
        w.enemyLandAnimation = ClipOfLength("Land", 0.5F);
        engine::GameObject* landing = scene.GetWorld().CreateGameObject("Landing");
        points.emplace_back(landing);
        w.endPositionCollider = landing->AddComponent<engine::BoxCollider>();
    });
    window.StartEnemyEncounter();
    Step(62);  // the jump clip ends at 1 s
    ActorEnemy* jumper = window.enemy.Get();
    ASSERT_NE(jumper, nullptr);
    ASSERT_FALSE(jumper->Invincible());
    Kill(*jumper);
    // Switching the object off as well stops its animation, so the landing cannot depend on the
    // enemy any more.
    jumper->gameObject()->SetActive(false);
    // 40 frames are about 0.67 s, longer than the land clip's 0.5 s.
    Step(40);
    EXPECT_FALSE(window.endPositionCollider->Enabled());
}

// Encounters that lack what they stage are named once and stay unused; a spawn that brings no
// enemy leaves the encounter used, with a word.
TEST_F(EncounterTriggers, AnEncounterMissingItsPartsIsNamedAndStaysUnused) {
    struct Row {
        // Used both to label the row in a failure and as the end of the expected message, so it
        // must match the logged words exactly.
        const char* missing;
        std::function<void(EnemyWindowTrigger&)> configure;
    };
    const Row rows[] = {
        {"start or end position",
         [this](EnemyWindowTrigger& w) {
             // The start is left out and both clips are given, so the row can fail for one reason
             // alone.
             w.enemyEndPosition = &Point("Inside", {});
             w.enemyJumpAnimation = ClipOfLength("Jump", 1.0F);
             w.enemyLandAnimation = ClipOfLength("Land", 1.0F);
         }},
        {"jump or land clip",
         [this](EnemyWindowTrigger& w) {
             w.enemyStartPosition = &Point("Opening", {});
             w.enemyEndPosition = &Point("Inside", {});
             // One clip of the two is enough to trigger the message: the land clip is missing
             // here.
             w.enemyJumpAnimation = ClipOfLength("Jump", 1.0F);
         }},
        {"enemy type",
         [this](EnemyWindowTrigger& w) {
             w.enemyStartPosition = &Point("Opening", {});
             w.enemyEndPosition = &Point("Inside", {});
             w.enemyJumpAnimation = ClipOfLength("Jump", 1.0F);
             w.enemyLandAnimation = ClipOfLength("Land", 1.0F);
             // Positions and clips are complete in this row, so the type is what is left to
             // complain about.
             w.enemyType = static_cast<EnemyType>(0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        // Cleared for each row, because every trigger has the same name and the count below must
        // belong to this one.
        log.Clear();
        auto& window = Encounter<EnemyWindowTrigger>("Window", {}, row.configure);
        window.StartEnemyEncounter();
        // The second start must stay silent, which keeps the count of messages at 1.
        window.StartEnemyEncounter();
        Step();
        EXPECT_FALSE(window.HasSpawnedEnemy());
        EXPECT_EQ(window.enemy.Get(), nullptr);
        EXPECT_EQ(log.Count(std::string("\"Window\" has no ") + row.missing), 1);
    }

    log.Clear();
    auto& unspawned = Encounter<EnemyWindowTrigger>("NoPool", {}, [this](EnemyWindowTrigger& w) {
        w.enemyStartPosition = &Point("Opening", {});
        w.enemyEndPosition = &Point("Inside", {});
        w.enemyJumpAnimation = ClipOfLength("Jump", 1.0F);
        w.enemyLandAnimation = ClipOfLength("Land", 1.0F);
        w.enemyType = EnemyType::MuseumBoss;  // no configuration
    });
    unspawned.StartEnemyEncounter();
    Step(2);
    // The flag tells that the encounter has been used, not that an enemy exists, so it is true
    // here with nothing spawned.
    EXPECT_TRUE(unspawned.HasSpawnedEnemy());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"NoPool\" got no enemy from spawning"));
}

// A railing 11 m above its landing with `fallArgs.time` 1: the enemy waits idle and unhurt,
// climbs to the edge when the player walks in, falls for 2 s and lands hurtable; about 15 in
// 100 die of the fall, the others chase the player. Walking in again starts nothing.
TEST_F(EncounterTriggers, RailingEnemiesFallTwoSecondsFromElevenMetresAndSurvivorsChase) {
    // A fixed seed gives the same rolls on each run, so the number of deaths does not vary between
    // runs.
    engine::Random::InitState(7);
    engine::behaviour::TreeBuilder builder("BT_Railing");
    // A tree that merely waits, so that movement and targets come from the encounter and the
    // enemy's own parts.
    const auto tree = builder.Root(builder.Node(engine::behaviour::Wait{})).Build();
    // At about 15 in 100, some 6 of 40 are expected to die of the fall.
    constexpr int kRailings = 40;
    std::vector<EnemyRailingTrigger*> railings;
    for (int i = 0; i < kRailings; ++i) {
        // The railings stand 4 m apart, so each enemy falls on its own line.
        const float x = 4.0F * static_cast<float>(i);
        auto& railing = Encounter<EnemyRailingTrigger>(
            "Railing", {x, 11.0F, 1.0F}, [this](EnemyRailingTrigger& r) {
                // For the first railing this gives a trigger at z = 1, an edge at z = 0 on the
                // same height and the ground 11 m straight below the edge.
                const engine::Vector3 at = r.transform()->Position();
                r.startPosition = &Point("Edge", {at.x, 11.0F, 0.0F});
                r.endPosition = &Point("Ground", {at.x, 0.0F, 0.0F});
                r.enemyPrepareAnimation = ClipOfLength("Prepare", 0.5F);
                r.enemyIdleAnimation = ClipOfLength("Idle", 1.0F);
                r.enemyLandAnimation = ClipOfLength("Land", 0.5F);
                r.moveArgs.time = 0.5F;
                r.fallArgs.time = 1.0F;
            });
        // Set once the trigger is already awake, but before the first frames run.
        railing.behaviourTree =
            engine::AssetRef<engine::behaviour::BehaviourTree>("BT_Railing", tree);
        railings.push_back(&railing);
    }
    Step(3);
    EnemyRailingTrigger& first = *railings.front();
    EXPECT_FLOAT_EQ(first.FallDuration(), 2.0F);
    ASSERT_NE(first.Enemy(), nullptr);
    EXPECT_TRUE(first.Enemy()->Invincible());
    EXPECT_LT(
        engine::Vector3::Distance(first.Enemy()->transform()->Position(), {0.0F, 11.0F, 0.0F}),
        0.01F)
        << "waiting at the start";
    // The first point lies 0.25 past the trigger's z of 1, at the edge's height.
    EXPECT_LT(engine::Vector3::Distance(first.PathPoints()[0], {0.0F, 11.0F, 1.25F}), 1e-4F)
        << "past the edge under the trigger";
    // The second is back in line with the edge at three quarters of the height: 0.75 × 11 = 8.25.
    EXPECT_LT(engine::Vector3::Distance(first.PathPoints()[1], {0.0F, 8.25F, 0.0F}), 1e-4F);

    engine::GameObject* walker = scene.GetWorld().CreateGameObject("PlayerBody");
    walker->SetLayer(Constants::PLAYER_LAYER);
    auto* body = walker->AddComponent<engine::BoxCollider>();
    engine::GameObject* other = scene.GetWorld().CreateGameObject("Crate");
    auto* crate = other->AddComponent<engine::BoxCollider>();
    // The crate keeps its default layer and must not start anything, so it goes in before the
    // player's body does.
    first.OnTriggerEnter(*crate);
    EXPECT_FALSE(first.EncounterStarted()) << "only the player's layer";
    // All railings start in the same frame, so one count of steps holds for each of them.
    for (EnemyRailingTrigger* railing : railings) {
        railing->OnTriggerEnter(*body);
        ASSERT_TRUE(railing->EncounterStarted());
    }
    // 30 frames are the 0.5 s of moveArgs.time, which end at the path's first point.
    Step(30);  // the climb
    EXPECT_LT(
        engine::Vector3::Distance(first.Enemy()->transform()->Position(), first.PathPoints()[0]),
        0.05F);
    // Frame 147 of the encounter. The climb of 0.5 s and the fall of 2 s end at frame 150, so this
    // is just before the landing.
    Step(117);  // 2.45 s in
    EXPECT_TRUE(first.Enemy()->Invincible()) << "still falling";
    // Frame 153, just after it.
    Step(6);
    // This enemy may be among those the fall kills, so the check fails only if it is alive and
    // still cannot be hurt.
    EXPECT_FALSE(first.Enemy()->Invincible() && first.Enemy()->Alive()) << "landed";
    Step(40);  // the land clip and one frame

    int died = 0;
    for (EnemyRailingTrigger* railing : railings) {
        ActorEnemy* landed = railing->Enemy();
        ASSERT_NE(landed, nullptr);
        // Who dies depends on the rolls, so each enemy is judged by its own outcome: the dead must
        // not fight, and the living must be on the ground, fighting and after the player.
        if (!landed->Alive()) {
            ++died;
            EXPECT_FALSE(Fighting(*landed));
            continue;
        }
        EXPECT_LT(landed->transform()->Position().y, 0.2F);
        EXPECT_TRUE(Fighting(*landed));
        EXPECT_EQ(landed->Combat()->Target(), player.player);
    }
    // The range is wide around the expected 6: it rules out a fall that never kills and one that
    // kills far too often, without pinning the exact count.
    EXPECT_GE(died, 1);
    EXPECT_LE(died, 14);

    // Compared exactly after another 0.5 s. A second run would have moved the enemy back towards
    // the edge by then.
    const engine::Vector3 rested = first.Enemy()->transform()->Position();
    first.OnTriggerEnter(*body);
    Step(30);
    EXPECT_EQ(first.Enemy()->transform()->Position(), rested) << "a second entry does nothing";
}

}  // namespace
}  // namespace game::actor_test

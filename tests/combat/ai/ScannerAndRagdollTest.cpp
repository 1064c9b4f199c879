/*
 * Checks how an enemy picks, keeps and drops its target, how a death turns into a ragdoll push, a
 * sinking body and a return to the pool, and how a runner follows its path. The tests place
 * objects, advance time with Tick and compare the state at chosen moments. Nearly all of the
 * expected times are tick counts multiplied by the step, so changing a step means recounting the
 * ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/damage/FakeZombieRunner.h"
#include "combat/damage/RagdollOnDeath.h"
#include "combat/damage/RagdollPush.h"
#include "combat/damage/TargetScanner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/ai/AiRig.h"
#include "tests/support/DebugSwitches.h"

namespace game::ai_test {
namespace {

class ScannerAndRagdoll : public AiRig {
protected:
    // The test framework builds a new fixture for each test, so each gets its own holder of the
    // switches.
    test_support::DebugSwitches debugSwitches;

    TargetScanner& Scanner(const engine::Vector3& at) {
        engine::GameObject& enemy = Enemy<Combat, TargetScanner>(nullptr, at);
        return *enemy.GetComponent<TargetScanner>();
    }
    // The scanner's choice is read from the Combat on the same object, which is where it leaves
    // its target.
    static ICombat& CombatOf(TargetScanner& scanner) { return *scanner.GetComponent<Combat>(); }
};

// The range comes to 9 * 1.5 = 13.5 m, so the player is within it at 5 m and beyond it at 30 m.
// The step of 0.125 s is exact in binary, so 64 ticks add up to exactly 8 s and the target can be
// expected to go on the last of them.
TEST_F(ScannerAndRagdoll, ATargetOutOfRangeIsKeptForTheAggroDurationAndDroppedWhenItEnds) {
    TargetScanner& scanner = Scanner(engine::Vector3::zero);
    ActorHealth& player = Target(Team::Player, {0.0F, 0.0F, 5.0F});
    Tick(1, 0.125F);
    ASSERT_EQ(CombatOf(scanner).Target(), &player);
    EXPECT_FLOAT_EQ(scanner.AggroRange(), 9.0F * 1.5F);  // the walker's range times the balance's

    player.transform()->SetPosition({0.0F, 0.0F, 30.0F});
    Tick(63, 0.125F);  // 7.875 s out of range
    EXPECT_EQ(CombatOf(scanner).Target(), &player);
    player.transform()->SetPosition({0.0F, 0.0F, 5.0F});
    Tick(1, 0.125F);  // back in range: the count starts over
    player.transform()->SetPosition({0.0F, 0.0F, 30.0F});
    // Together with the first stretch this makes 15.75 s out of range. The target is still held
    // only because the one tick in range reset the count.
    Tick(63, 0.125F);
    EXPECT_EQ(CombatOf(scanner).Target(), &player);
    Tick(1, 0.125F);  // 8 s
    EXPECT_EQ(CombatOf(scanner).Target(), nullptr);

    // Kept for ever with an endless duration, and dropped at once when it dies.
    player.transform()->SetPosition({0.0F, 0.0F, 5.0F});
    Tick(1, 0.125F);
    scanner.SetAggroDuration(std::numeric_limits<float>::infinity());
    player.transform()->SetPosition({0.0F, 0.0F, 30.0F});
    // 25 s, more than three times the duration that applied before.
    Tick(200, 0.125F);
    EXPECT_EQ(CombatOf(scanner).Target(), &player);
    player.TakeDamage(DamageArgs(100, nullptr, &player));
    Tick(1, 0.125F);
    EXPECT_EQ(CombatOf(scanner).Target(), nullptr);
}

TEST_F(ScannerAndRagdoll, TheScannerTakesOnlyItsTeamsAndOnlyWhatItSees) {
    TargetScanner& scanner = Scanner(engine::Vector3::zero);
    // This actor is nearer and in front of the wall, in plain view, so only its team can rule it
    // out. The player behind the wall has the right team and can be ruled out only by sight.
    Target(Team::Enemy, {0.0F, 0.0F, 3.0F});
    ActorHealth& player = Target(Team::Player, {0.0F, 0.0F, 6.0F});
    engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
    wall->transform()->SetPosition({0.0F, 1.0F, 4.5F});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0F, 4.0F, 0.2F});
    Tick(2, 0.125F);
    EXPECT_EQ(CombatOf(scanner).Target(), nullptr);
    wall->Destroy();
    Tick(2, 0.125F);
    EXPECT_EQ(CombatOf(scanner).Target(), &player);
}

// The length is (force * (1 - resistance)) squared: 10 at a resistance of 0.5 gives 25. The
// direction is normalised in space before its height is dropped, so an origin 3 m up and 3 m away
// leaves 25 * 3 / sqrt(18), about 17.7. Full resistance gives zero, and so does an origin at the
// body itself, where there is no direction to normalise.
TEST_F(ScannerAndRagdoll, TheRagdollPushIsTheSquaredForceLeftByTheResistanceOnTheGround) {
    struct Case {
        float resistance;
        float force;
        engine::Vector3 origin;
        float expected;
    };
    const engine::Vector3 at{1.0F, 0.0F, 1.0F};
    for (const Case& c :
         {Case{0.5F, 10.0F, {1.0F, 3.0F, -2.0F}, 25.0F * 3.0F / std::sqrt(18.0F)},
          Case{0.5F, 10.0F, {1.0F, 0.0F, -2.0F}, 25.0F},
          Case{1.0F, 10.0F, {1.0F, 0.0F, -2.0F}, 0.0F}, Case{0.0F, 10.0F, at, 0.0F}}) {
        const engine::Vector3 push = RagdollImpulse(at, c.origin, c.force, c.resistance);
        EXPECT_FLOAT_EQ(push.y, 0.0F);
        EXPECT_NEAR(push.Magnitude(), c.expected, 1e-4F);
    }
}

TEST_F(ScannerAndRagdoll, ADeadEnemySettlesSinksAndGoesBackToThePoolAboutEightSecondsLater) {
#if ASHCAMP_DEBUG_TOOLS
    const std::vector<bool> choices{true, false};
#else
    const std::vector<bool> choices{true};  // without the panel's tools ragdolls stay on
#endif
    for (const bool ragdolls : choices) {
        SCOPED_TRACE(ragdolls ? "ragdolls" : "no ragdolls");
        // Set before the enemy is created, so that its whole life runs under one choice.
        debugSwitches->ragdolls = ragdolls;
        pool.put.clear();
        engine::GameObject& enemy =
            Enemy<engine::SphereCollider, engine::Rigidbody, ActorEnemy, RagdollOnDeath>(nullptr);
        engine::GameObject* model = scene.GetWorld().CreateGameObject("Model", *enemy.transform());
        auto& ragdoll = *enemy.GetComponent<RagdollOnDeath>();
        ragdoll.visuals = engine::Ref<engine::Transform>(model->transform());
        auto& body = *enemy.GetComponent<engine::Rigidbody>();
        EXPECT_TRUE(body.IsKinematic());
        auto& health = *enemy.GetComponent<ActorHealth>();
        health.TakeDamage(DamageArgs(1000, nullptr, &health, 0.0F, 10.0F, {0.0F, 0.0F, -1.0F}));
        // No tick has passed since the hit: the collider and the body have to change within the
        // call that deals the damage.
        EXPECT_FALSE(enemy.GetComponent<engine::SphereCollider>()->Enabled());
        EXPECT_EQ(body.IsKinematic(), !ragdolls);
        Tick(40, 0.125F);  // 5 s: it settles, then waits a second before sinking
        // Holds for both choices: a ragdoll has settled and is kinematic again, and without
        // ragdolls the body never stopped being so.
        EXPECT_TRUE(body.IsKinematic());
        Tick(26, 0.125F);  // 8.25 s
        EXPECT_TRUE(pool.put.empty());
        // The two checks enclose the return between 8.25 s (66 ticks) and 8.5 s (68 ticks) after
        // the death.
        Tick(2, 0.125F);  // 8.5 s
        ASSERT_EQ(pool.put.size(), 1u);
        EXPECT_EQ(pool.put[0], enemy.GetComponent<ActorEnemy>());
        EXPECT_NEAR(model->transform()->Position().y, -1.5F, 1e-3F);
        // Removes this enemy before the next pass builds its own.
        enemy.Destroy();
        Tick(1, 0.125F);
    }
}

TEST_F(ScannerAndRagdoll, AFakeRunnerRunsItsPathOutAndBackForEver) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("runner");
    object->transform()->SetPosition({2.0F, 0.0F, 0.0F});
    {
        // The path and the injected dependencies are set while this guard is held; the block ends
        // it before the first tick.
        auto dormant = scene.GetWorld().Dormant();
        auto* runner = object->AddComponent<FakeZombieRunner>();
        // The points are offsets from where the runner starts: from x 2 the path ends at x 5, 3 m
        // away and reached after 6 s.
        runner->path = {engine::Vector3::zero, {3.0F, 0.0F, 0.0F}};  // 2 s a metre
        container.Instantiator().InjectGameObject(*object);
    }
    actors.emplace_back(object);
    const auto x = [object] { return object->transform()->Position().x; };
    Tick(60, 0.05F);  // 3 s
    EXPECT_NEAR(x(), 3.5F, 0.1F);
    Tick(60, 0.05F);  // 6 s: the end of the path
    EXPECT_NEAR(x(), 5.0F, 0.1F);
    EXPECT_GT(object->transform()->Forward().x, 0.9F) << "turned along its way";
    Tick(60, 0.05F);  // 9 s: on the way back
    EXPECT_NEAR(x(), 3.5F, 0.1F);
    // 12 s make one full round, so the runner is back where it began.
    Tick(60, 0.05F);
    EXPECT_NEAR(x(), 2.0F, 0.1F);
}

}  // namespace
}  // namespace game::ai_test

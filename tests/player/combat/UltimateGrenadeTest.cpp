#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

#include "player/combat/UltimateGrenade.h"
#include "tests/player/combat/UltimateFixture.h"

namespace game {
namespace {

class UltimateGrenadeTest : public ultimate_test::UltimateFixture {
protected:
    // Armed, standing still, an enemy 4 units ahead, attack 100 at 0.01 per point.
    Destructable& ArmedGrenadier() {
        configs.service.RemoteGameConfig().combatBalance.atkPower = 0.01F;
        calculator.totalAttack = 100;
        Destructable& enemy = AddEnemy({0.0F, 0.0F, 4.0F});
        PlayerWith(grenade);
        Frames(3);
        Ultimate().UltimateButtonClick();
        return enemy;
    }
    int GrenadesInFlight() {
        int flying = 0;
        for (engine::Transform* object : scene.GetWorld().FindObjectsOfType<engine::Transform>()) {
            flying += object->gameObject()->Name() == "Grenade(Clone)" ? 1 : 0;
        }
        return flying;
    }

    engine::LogCapture log;
};

TEST(GrenadeFlight, TheFlightGrowsWithDistanceUpToAFullThrowAt7Point2Units) {
    struct Case {
        float distance;
        float duration;
        float height;
    };
    for (const Case c : std::vector<Case>{
             {3.6F, 1.05F, 2.6F}, {10.0F, 2.0F, 5.0F}, {7.2F, 2.0F, 5.0F}, {0.0F, 0.1F, 0.2F}}) {
        const GrenadeFlight flight = GrenadeFlight::Over(c.distance);
        EXPECT_NEAR(flight.duration, c.duration, 1e-5F) << c.distance;
        EXPECT_NEAR(flight.jumpHeight, c.height, 1e-5F) << c.distance;
    }
}

// The armed grenade waits out the cooldown, then the throw clip's event sends it once; it
// explodes where the enemy stood with the scaled damage, and the cooldown starts at the throw.
TEST_F(UltimateGrenadeTest, ArmedDuringTheCooldownItIsThrownOnceWhenItEndsAndExplodesAtTheTarget) {
    Destructable& enemy = ArmedGrenadier();
    Ultimate().RegisterUltimateUsed(0.0F, 0.0F);
    int attackStarts = 0;
    engine::ScopedSubscription started(Ultimate().OnUltimateAttackStart(), [&] { ++attackStarts; });
    RunFor(19.5F);
    EXPECT_FALSE(Action().Engaged()) << "still cooling down";
    EXPECT_TRUE(Action().Activated());
    RunFor(1.0F);
    EXPECT_EQ(attackStarts, 1) << "the clip's event sent it";
    EXPECT_FALSE(Action().Activated());
    EXPECT_EQ(GrenadesInFlight(), 1);
    EXPECT_NEAR(CooldownLeft(), 20.0F, 0.5F) << "the cooldown runs from the throw";

    combat->GetComponent<PlayerAnimation>()->AnimationEvents()->OnEvent.Raise("UltimateAttack");
    EXPECT_EQ(GrenadesInFlight(), 1) << "a later event throws nothing more";

    RunFor(1.3F);
    ASSERT_EQ(explosions.blasts.size(), 1U);
    const combat_test::RecordingExplosions::Blast& blast = explosions.blasts.front();
    EXPECT_EQ(blast.templateGuid, kBlast);
    EXPECT_EQ(blast.damage, 100) << "round((0.01 x 100 + 1) x 50)";
    EXPECT_EQ(blast.radius, 3.0F);
    EXPECT_EQ(blast.lifeTime, 0.5F);
    EXPECT_EQ(blast.knockbackForce, 5.0F);
    EXPECT_EQ(blast.owner, static_cast<IDamageable*>(PlayerBehaviour::Instance()));
    EXPECT_NEAR(engine::Vector3::Distance(blast.position, enemy.transform()->Position()), 0.0F,
                0.05F);
    EXPECT_EQ(GrenadesInFlight(), 0);
}

// Moving while the throw clip plays calls the throw off; the grenade stays armed and goes
// once the player stands still again.
TEST_F(UltimateGrenadeTest, MovingDuringTheThrowCallsItOffAndKeepsTheGrenadeArmed) {
    ArmedGrenadier();
    Frames(2);
    ASSERT_TRUE(Action().Engaged());
    input.direction = {1.0F, 0.0F};
    Frame();
    EXPECT_FALSE(Action().Engaged());
    RunFor(0.6F);
    EXPECT_EQ(GrenadesInFlight(), 0) << "the clip's event came to nothing";
    EXPECT_TRUE(Action().Activated());
    EXPECT_EQ(CooldownLeft(), 0.0F);

    input.direction = engine::Vector2::zero;
    RunFor(1.0F);
    EXPECT_EQ(GrenadesInFlight(), 1);
}

// A target gone before the event, with no other enemy left: the throw cancels itself, nothing
// is thrown and no cooldown starts.
TEST_F(UltimateGrenadeTest, WithNoEnemyLeftAtTheThrowItCancelsWithoutACooldown) {
    Destructable& enemy = ArmedGrenadier();
    Frames(2);
    ASSERT_TRUE(Action().Engaged());
    enemy.gameObject()->Destroy();
    enemies.enemies.clear();
    RunFor(0.6F);
    EXPECT_EQ(GrenadesInFlight(), 0);
    EXPECT_FALSE(Action().Activated());
    EXPECT_FALSE(Action().Engaged());
    EXPECT_EQ(CooldownLeft(), 0.0F);
}

// A configuration without its templates is named in the log and its use does nothing.
TEST_F(UltimateGrenadeTest, AConfigurationWithoutItsGrenadeTemplateLogsAndStartsNoCooldown) {
    grenade->grenadePrefab = {};
    ArmedGrenadier();
    RunFor(0.8F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"grenade\" has no grenade"));
    EXPECT_EQ(GrenadesInFlight(), 0);
    EXPECT_EQ(CooldownLeft(), 0.0F);
}

}  // namespace
}  // namespace game

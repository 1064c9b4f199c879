#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "player/behaviour/PlayerAnimation.h"
#include "tests/player/combat/CombatFixture.h"

namespace game::combat_test {
namespace {

constexpr float kFrameTime = 1.0F / 60.0F;

class PlayerCombatTest : public CombatFixture {
protected:
    PlayerBehaviour& ReadyPlayer() {
        PlayerBehaviour& player = ArmedPlayer();
        combat->vision.visibilityLayerMask =
            engine::LayerBit(kWallLayer) | engine::LayerBit(kEnemyLayer);
        return player;
    }
    AnimationEvents& Events(PlayerBehaviour& player) {
        return *player.GetPlugin<PlayerAnimation>()->AnimationEvents();
    }
};

// The shot speed is the fire-rate bonus plus the speed power-up; it shortens the cooldown
// (never below 0.04 s) and speeds the shoot clip up; every shot is felt.
struct FireRateCase {
    int fireRatePercent;
    float speedPowerup;
    float shotSpeed;
    float interval;  // seconds between shots at 60 frames per second
};

class FireRateTest : public PlayerCombatTest, public ::testing::WithParamInterface<FireRateCase> {};

TEST_P(FireRateTest, ShotsComeAtTheCooldownOfTheShotSpeed) {
    const FireRateCase c = GetParam();
    configs.service.Load();  // the shipped database, with its haptics table
    weapon->greatQualityBonus = EquipmentBonus::FireRateIncrease;
    configs.remote.config.upgradeBalance.greatUpgradeValues.fireRatePercentIncrease =
        c.fireRatePercent;
    core.stats.speedMultiplier = c.speedPowerup;
    inventory.items.reserve(4);
    Equipment& held = inventory.items.emplace_back(
        core_test::Piece("gun-1", weapon, {ItemQuality::Great, Grade::GradeI}));
    saves.LoadData<InventorySaveData>()->playerEquipmentData.EquipItem(held);
    PlayerBehaviour& player = UnarmedPlayer();
    combat->vision.visibilityLayerMask = engine::LayerBit(kEnemyLayer);
    AddEnemy({0.0F, 0.0F, 4.0F});
    std::vector<float> clipSpeeds;
    shots.Add(combat->TakeShot(), [&] {
        clipSpeeds.push_back(player.GetPlugin<PlayerAnimation>()->CurrentMainState()->Speed());
    });
    RunFor(6.0F);
    ASSERT_GE(shotTimes.size(), 3U);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], c.interval, 1.5 * kFrameTime);
    }
    EXPECT_NEAR(clipSpeeds.back(), c.shotSpeed, 1e-5F);
    // Each shot started is felt once, as the database's medium impact; the last may not have
    // reached its event yet.
    const auto& felt = haptics.Plays();
    EXPECT_GE(felt.size(), shotTimes.size());
    EXPECT_LE(felt.size(), shotTimes.size() + 1);
    ASSERT_FALSE(felt.empty());
    EXPECT_EQ(felt.front().preset, "mediumImpact");
}

INSTANTIATE_TEST_SUITE_P(Table, FireRateTest,
                         ::testing::Values(FireRateCase{0, 1.0F, 1.0F, 0.8F},
                                           FireRateCase{50, 1.0F, 1.5F, 0.4F},
                                           // 2.5 gives a cooldown of -0.4: the floor holds.
                                           FireRateCase{50, 2.0F, 2.5F, 0.05F},
                                           FireRateCase{0, 0.5F, 0.5F, 1.2F}));

TEST_F(PlayerCombatTest, WithoutAWeaponThePlayerNeverFights) {
    UnarmedPlayer();
    combat->vision.visibilityLayerMask = engine::LayerBit(kEnemyLayer);
    AddEnemy({0.0F, 0.0F, 3.0F});
    RunFor(3.0F);
    EXPECT_FALSE(combat->InCombat());
    EXPECT_TRUE(shotTimes.empty());
    EXPECT_EQ(combat->vision.GetCurrentWeaponRange(), 0.0F);
}

// Standing still, combat opens with the take-out clip and the first shot follows half a
// cooldown after it; a held stick skips the clip.
TEST_F(PlayerCombatTest, TheFirstShotFollowsTheTakeOutClipOrHalfACooldownWithTheStickHeld) {
    for (bool stickHeld : {false, true}) {
        SCOPED_TRACE(stickHeld ? "stick held" : "standing still");
        shotTimes.clear();
        PlayerBehaviour& player = ReadyPlayer();
        double started = -1.0;
        engine::SubscriptionBag bag;
        bag.Add(combat->OnCombatStart(), [&] { started = Now(); });
        if (stickHeld) {
            input.direction = {0.0F, 0.01F};
        }
        Destructable& enemy = AddEnemy({0.0F, 0.0F, 4.0F});
        Frame();
        ASSERT_GE(started, 0.0);
        EXPECT_EQ(player.GetPlugin<PlayerAnimation>()->IsPlayingClip(weapon->takeOutGunClip),
                  !stickHeld);
        input.direction = engine::Vector2::zero;
        RunFor(1.5F);
        ASSERT_FALSE(shotTimes.empty());
        // The clip ends at 95 % of its 0.4 s; half the 0.8 s cooldown; the event 0.05 s in.
        const double expected = (stickHeld ? 0.0 : 0.38) + 0.4 + 0.05;
        EXPECT_NEAR(shotTimes.front() - started, expected, 2.5 * kFrameTime);
        enemies.enemies.clear();
        enemy.gameObject()->Destroy();
        player.gameObject()->Destroy();
        Frame();
    }
}

// Losing the last target ends combat 1.8 s later; forced combat holds until it is cleared.
TEST_F(PlayerCombatTest, CombatEndsAfterTheDelayUnlessForced) {
    ReadyPlayer();
    double ended = -1.0;
    engine::SubscriptionBag bag;
    bag.Add(combat->OnCombatEnd(), [&] { ended = Now(); });
    Destructable& enemy = AddEnemy({0.0F, 0.0F, 4.0F});
    RunFor(1.0F);
    ASSERT_TRUE(combat->InCombat());
    combat->SetForcedCombat(true);
    enemies.enemies.clear();
    RunFor(3.0F);
    EXPECT_TRUE(combat->InCombat());
    EXPECT_LT(ended, 0.0);
    combat->SetForcedCombat(false);
    const double cleared = Now();
    RunFor(2.5F);
    EXPECT_FALSE(combat->InCombat());
    EXPECT_NEAR(ended - cleared, 1.8, 2.5 * kFrameTime);
    // An enemy after the player keeps it in combat without one in sight.
    enemies.enemies.push_back(&enemy);
    RunFor(0.5F);
    ASSERT_TRUE(combat->InCombat());
    enemies.enemies.clear();
    gameplay.targeted = true;
    RunFor(3.0F);
    EXPECT_TRUE(combat->InCombat());
}

// One shot of a weapon without spread hits its target once per bullet, alerts twice per hit
// and tells once; without a live target the event does nothing; a guidance step holds fire.
TEST_F(PlayerCombatTest, AShotDamagesPerBulletAndNeedsALiveTarget) {
    weapon->bulletsPerShot = 3;
    weapon->alertRange = 12.0F;
    weapon->hitAlertRange = 2.0F;
    calculator.totalAttack = 50;  // (0.01 * 50 + 1) * 10 = 15
    PlayerBehaviour& player = ReadyPlayer();
    Destructable& enemy = AddEnemy({0.0F, 0.0F, 4.0F}, 1000);
    combat->vision.RefreshVision();
    combat->vision.SetTarget(&enemy);
    Events(player).OnEvent.Raise("BulletShoot");
    EXPECT_EQ(enemy.CurrentHealth(), 1000 - 3 * 15);
    EXPECT_EQ(alerts.alerts,
              (std::vector<std::string>{"0 0 12", "0 4 2", "0 0 12", "0 4 2", "0 0 12", "0 4 2"}));
    EXPECT_EQ(shotTimes.size(), 1U);

    Events(player).OnEvent.Raise("ReleaseSlide");
    combat->vision.SetTarget(nullptr);
    Events(player).OnEvent.Raise("BulletShoot");
    enemy.InitHealth(0);
    combat->vision.SetTarget(&enemy);
    Events(player).OnEvent.Raise("BulletShoot");
    EXPECT_EQ(shotTimes.size(), 1U);
    EXPECT_EQ(facade.applied, 3);
}

TEST_F(PlayerCombatTest, AGuidanceStepHoldsFire) {
    HeldGuidance held;
    held.inProgress = true;
    guidance.Current = &held;
    ReadyPlayer();
    AddEnemy({0.0F, 0.0F, 4.0F});
    RunFor(3.0F);
    EXPECT_TRUE(combat->InCombat());
    EXPECT_TRUE(shotTimes.empty());
    held.inProgress = false;
    RunFor(1.0F);
    EXPECT_FALSE(shotTimes.empty());
    guidance.Current = nullptr;
}

// Five pellets over 60 degrees fly near -30, -15, 0, 15 and 30 degrees, each within 6 degrees.
TEST_F(PlayerCombatTest, PelletsFanOutOverTheSpread) {
    ReadyPlayer();
    std::vector<Destructable*> fan;
    for (float degrees : {-30.0F, -15.0F, 0.0F, 15.0F, 30.0F}) {
        const float radians = degrees * 3.14159265F / 180.0F;
        Destructable& enemy = AddEnemy({5.0F * std::sin(radians), 0.0F, 5.0F * std::cos(radians)});
        // Wide enough that a pellet shifted by the full 6 degrees still meets it.
        enemy.GetComponent<engine::BoxCollider>()->SetSize({1.2F, 2.0F, 1.2F});
        fan.push_back(&enemy);
    }
    for (std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        engine::Random::InitState(seed);
        const std::vector<IDamageable*> hits = combat->vision.GetHitEnemies(60.0F, 5);
        EXPECT_EQ(hits, (std::vector<IDamageable*>(fan.begin(), fan.end()))) << "seed " << seed;
    }
}

// Regeneration heals out of combat from 5 s after the last hit, a share of the maximum each
// second, at least the minimum, capped by the health model.
TEST_F(PlayerCombatTest, HealthRegeneratesFromFiveSecondsAfterTheLastHit) {
    struct Case {
        int maximum;
        int damage;
        std::vector<int> healthAfterSeconds;  // at 4.9, 5.1, 6.1
    };
    for (const Case& c : {Case{1000, 100, {900, 930, 960}}, Case{200, 5, {195, 200, 200}}}) {
        SCOPED_TRACE(c.maximum);
        calculator.totalHealth = c.maximum;
        PlayerBehaviour& player = UnarmedPlayer();
        ASSERT_EQ(player.MaxHealth(), c.maximum);
        DamageArgs hit(c.damage, nullptr, &player);
        facade.ApplyDamage(hit);
        RunFor(4.9F);
        EXPECT_EQ(player.CurrentHealth(), c.healthAfterSeconds[0]);
        RunFor(0.2F);
        EXPECT_EQ(player.CurrentHealth(), c.healthAfterSeconds[1]);
        RunFor(1.0F);
        EXPECT_EQ(player.CurrentHealth(), c.healthAfterSeconds[2]);
        player.gameObject()->Destroy();
        Frame();
    }
}

TEST_F(PlayerCombatTest, OnlyAKnockbackAboveOnePushesThePlayer) {
    PlayerBehaviour& player = UnarmedPlayer();
    Frames(2);
    for (float force : {1.0F, 1.01F}) {
        DamageArgs hit(1, nullptr, &player, force, 0.0F, {0.0F, 0.0F, -1.0F});
        facade.ApplyDamage(hit);
        EXPECT_EQ(player.Movement().KnockbackLocked(), force > 1.0F) << force;
    }
}

TEST_F(PlayerCombatTest, AHurtSoundFollowsTheHitsSoundKind) {
    sounds.events.playerDamaged = "hurt";
    sounds.events.playerDamagedMelee = "hurtMelee";
    PlayerBehaviour& player = UnarmedPlayer();
    for (DamageSoundType type : {DamageSoundType::MeleeDamage, DamageSoundType::SpreadFireDamage,
                                 static_cast<DamageSoundType>(42)}) {
        DamageArgs hit(1, nullptr, &player);
        hit.damageSoundType = type;
        combat->DamageSound(hit);
    }
    EXPECT_EQ(sounds.placed,
              (std::vector<std::string>{"hurtMelee 100 100", "hurt 100 100", "hurt 100 100"}));
}

}  // namespace
}  // namespace game::combat_test

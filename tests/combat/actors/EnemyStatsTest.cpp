/*
 * Checks the health and damage that enemies and bosses get from their level, the balance, the map
 * type and a running boss fight. Each test prepares these sources first and then calls SetLevel,
 * which puts the maximum health on the actor's ActorHealth, while damage is asked for separately
 * with a multiplier. The expected numbers also pin down rounding, truncation and saturation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "combat/actors/BossStats.h"
#include "combat/actors/EnemyStats.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

class Stats : public ActorRig {
protected:
    template <typename S = EnemyStats>
    S& Enemy(EnemyType type = EnemyType::Walker) {
        // The type returned by MakeActor depends on S, so the template keyword is needed for the
        // compiler to read GetComponent as a template.
        return *MakeActor<ActorHealth, S>("enemy", ConfigOf(type)).template GetComponent<S>();
    }
    int HealthOf(IActorStats& stats) {
        // Casts across from the stats interface to the component side of the same object. As a
        // reference cast it throws if the stats aren't an ActorComponent.
        return dynamic_cast<ActorComponent&>(stats).GetComponent<ActorHealth>()->MaxHealth();
    }
    // Returns a reference into the configuration in use, so changes count for levels set
    // afterwards.
    CombatBalance& Combat() { return configs.service.RemoteGameConfig().combatBalance; }
};

TEST_F(Stats, TheBuiltInBalanceGivesTheLevelNumbers) {
    struct Case {
        int level;
        int health;
        int damage;
    };
    // Every row uses a new enemy, so no health carries over from a lower level.
    for (const Case c : {Case{1, 50, 10}, Case{10, 182, 50}, Case{30, 575, 170}}) {
        SCOPED_TRACE(c.level);
        EnemyStats& stats = Enemy();
        stats.SetLevel(c.level);
        EXPECT_EQ(stats.Level(), c.level);
        EXPECT_EQ(HealthOf(stats), c.health);
        EXPECT_TRUE(stats.GetComponent<ActorHealth>()->Alive());
        EXPECT_EQ(stats.GetDamage(1.0F), c.damage);
    }
}

TEST_F(Stats, TheGlobalHealthMultiplierRoundsHalvesToEven) {
    Combat().globalEnemyHealthMultiplier = 1.5F;
    // 5 * 1.5 = 7.5 goes up to 8, but 7 * 1.5 = 10.5 goes down to 10, where plain rounding of
    // halves would give 11.
    for (const auto& [base, health] : {std::pair{5, 8}, std::pair{7, 10}}) {
        SCOPED_TRACE(base);
        Combat().baseEnemyHealth = base;
        EnemyStats& stats = Enemy();
        stats.SetLevel(1);
        EXPECT_EQ(HealthOf(stats), health);
    }
}

// Results beyond the int range must stop at the maximum, since wrapping round could leave an enemy
// with negative health or damage.
TEST_F(Stats, HugeLevelsSaturateAtTheIntMaximum) {
    EnemyStats& stats = Enemy();
    stats.SetLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(HealthOf(stats), std::numeric_limits<int>::max());
    EXPECT_EQ(stats.GetDamage(1.0F), std::numeric_limits<int>::max());
}

TEST_F(Stats, NestNumbersComeFromTheNestsAndTheirDamageIgnoresTheMultiplier) {
    mapType.SetMapType(MapType::ZombieNest);
    EnemyStats& stats = Enemy();
    stats.SetLevel(3);
    EXPECT_EQ(HealthOf(stats), 302);       // 302.1 truncated, times 1
    EXPECT_EQ(stats.GetDamage(1.0F), 41);  // level 2: 41.8 truncated
    // Three times the multiplier gives the same 41 as before.
    EXPECT_EQ(stats.GetDamage(3.0F), 41);
}

TEST_F(Stats, InABossFightEveryEnemyTakesTheBossBaseHealth) {
    zones.bossFight = true;
    EnemyStats& walker = Enemy(EnemyType::Walker);
    EnemyStats& tank = Enemy(EnemyType::Tank);
    // Levels 4 and 30 and two different kinds make sure that neither has a say in the health.
    walker.SetLevel(4);
    tank.SetLevel(30);
    EXPECT_EQ(HealthOf(walker), bosses.baseHealth);
    EXPECT_EQ(HealthOf(tank), bosses.baseHealth);
    EXPECT_EQ(walker.GetDamage(1.5F), 478);  // 319 * 1.5 = 478.5, to even
}

TEST_F(Stats, ABossWithoutBaseStatsStillGetsOneHealthAndAnError) {
    // Has to come before SetLevel, which looks for the stats of the boss.
    bosses.bossType = EnemyType::HotelBoss;  // the train boss has no stats here
    BossStats& boss = Enemy<BossStats>(EnemyType::TrainBoss);
    boss.SetLevel(2);
    EXPECT_EQ(HealthOf(boss), 1);
    EXPECT_TRUE(boss.GetComponent<ActorHealth>()->Alive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TrainBoss"));
}

TEST_F(Stats, ABossUsesItsLevelAsTheDifficulty) {
    BossStats& boss = Enemy<BossStats>(EnemyType::TrainBoss);
    boss.SetLevel(3);
    EXPECT_EQ(boss.Level(), 3);
    EXPECT_EQ(HealthOf(boss), 1060);  // the shipped train boss has health multiplier 1
    // The multiplier does count for a boss: 319 * 2 = 638.
    EXPECT_EQ(boss.GetDamage(2.0F), 638);
}

TEST_F(Stats, AConfigurationOfTheWrongTypeLeavesTheEnemyUnusable) {
    auto& stats = *MakeActor<ActorHealth, EnemyStats>("enemy", std::make_shared<CharacterConfig>())
                       .GetComponent<EnemyStats>();
    // Checked before SetLevel, so the error must come from creating the actor. The later level
    // then has no configuration to work from, and the health stays 0.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Config EnemyConfig2 not found"));
    stats.SetLevel(5);
    EXPECT_EQ(HealthOf(stats), 0);
}

}  // namespace
}  // namespace game::actor_test

/*
 * Checks how player stats are summed from defaults, modifiers, perks and charms, and how timed
 * power-ups start, run and end. Apart from the critical damage base, stats read zero until
 * Initialize, and a perk purchase makes them refresh. Power-ups work without Initialize: a pickup
 * sets a multiplier and a countdown, which the tests advance with Run, giving seconds and a time
 * scale. The last test builds its own service over a copy of the shipped data to see how broken
 * perk data is handled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/player/core/PerkLevels.h"
#include "tests/player/core/StatsFixture.h"

namespace game::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Op = StatModifierOperationTypeId;
using Stat = PlayerStatTypeId;

using PlayerStatsTest = StatsFixture;

TEST_F(PlayerStatsTest, BeforeInitialiseEveryStatReadsZeroAndListenersOfTheEventStillReadFalse) {
    // Even the stat with a non-zero default reads zero at this point, so an early reader gets no
    // error, just a zero.
    EXPECT_EQ(stats.GetStat(Stat::CriticalDamageMultiplier), 0.0F);
    std::vector<bool> seen;
    stats.OnStatsInitialized().Subscribe([&] { seen.push_back(stats.IsInitialized()); });
    stats.Initialize();
    // The flag is still false while the event is being raised and turns true by the time
    // Initialize returns, so a listener must not rely on IsInitialized.
    EXPECT_THAT(seen, ElementsAre(false));
    EXPECT_TRUE(stats.IsInitialized());
    EXPECT_NE(std::find(configs.journal.entries.begin(), configs.journal.entries.end(),
                        "scope PlayerStats update stats with perks"),
              configs.journal.entries.end());
}

TEST_F(PlayerStatsTest, DefaultsHoldOnlyTheCriticalDamageMultiplier) {
    stats.Initialize();
    for (const Stat stat : EnumValues<Stat>()) {
        EXPECT_EQ(stats.GetStat(stat), stat == Stat::CriticalDamageMultiplier ? 1.5F : 0.0F)
            << EnumText(stat);
    }
    EXPECT_THAT(stats.GetAllActiveBonuses(),
                ElementsAre(Pair(Stat::CriticalDamageMultiplier, 1.5F)));
}

// What the modifiers in their order add to a base of 1.5 (critical damage) or 0 (attack).
TEST_F(PlayerStatsTest, ModifiersApplyInTheirOrderAndPercentagesReadTheBaseOnly) {
    struct Case {
        const char* name;
        Stat stat;
        std::vector<StatModifier> added;
        std::vector<StatModifier> removed;
        float expected;
    };
    const StatModifier increase10{Stat::ATK, Op::Increase, 10.0F};
    const StatModifier multiply2{Stat::ATK, Op::Multiply, 2.0F};
    // The modifiers build up a bonus that starts at 0 and is then added to the base. Multiply
    // scales the bonus so far: 10 then times 2 gives 20, but times 2 then 10 gives 0 * 2 + 10 =
    // 10. Percentages take their share of the base: 50 percent of 1.5 is 0.75, giving 2.25 or
    // 0.75, and of a base of 0 it is nothing.
    const std::vector<Case> cases = {
        {"a lone multiply adds nothing", Stat::ATK, {multiply2}, {}, 0.0F},
        {"increase then multiply", Stat::ATK, {increase10, multiply2}, {}, 20.0F},
        {"multiply then increase", Stat::ATK, {multiply2, increase10}, {}, 10.0F},
        {"decrease", Stat::ATK, {{Stat::ATK, Op::Decrease, 4.0F}}, {}, -4.0F},
        {"percent of 1.5",
         Stat::CriticalDamageMultiplier,
         {{Stat::CriticalDamageMultiplier, Op::IncreaseInPercents, 50.0F}},
         {},
         2.25F},
        {"percent less of 1.5",
         Stat::CriticalDamageMultiplier,
         {{Stat::CriticalDamageMultiplier, Op::DecreaseInPercents, 50.0F}},
         {},
         0.75F},
        {"percent of 0", Stat::ATK, {{Stat::ATK, Op::IncreaseInPercents, 50.0F}}, {}, 0.0F},
        {"added twice, removed once", Stat::ATK, {increase10, increase10}, {increase10}, 10.0F},
        {"removing an absent one",
         Stat::ATK,
         {increase10},
         {{Stat::ATK, Op::Increase, 10.5F}},
         10.0F},
        {"another stat's modifier", Stat::ATK, {{Stat::HP, Op::Increase, 7.0F}}, {}, 0.0F},
    };
    stats.Initialize();
    for (const Case& c : cases) {
        for (const StatModifier& modifier : c.added) {
            stats.AddStatModifier(modifier);
        }
        for (const StatModifier& modifier : c.removed) {
            stats.RemoveStatModifier(modifier);
        }
        EXPECT_FLOAT_EQ(stats.GetStat(c.stat), c.expected) << c.name;
        // All cases share one stats object, so each takes its modifiers off again. One that was
        // already removed is asked for once more, which is harmless, as removing an absent
        // modifier changes nothing.
        for (const StatModifier& modifier : c.added) {
            stats.RemoveStatModifier(modifier);
        }
    }
}

TEST_F(PlayerStatsTest, AnUnknownOperationIsLoggedAndSkippedWhileTheOthersApply) {
    stats.Initialize();
    // Put first with a large value, so that applying it or stopping at it would both show in the
    // result of 3.
    stats.AddStatModifier({Stat::ATK, Op::Unknown, 100.0F});
    stats.AddStatModifier({Stat::ATK, Op::Increase, 3.0F});
    engine::LogCapture log;
    EXPECT_EQ(stats.GetStat(Stat::ATK), 3.0F);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "PlayerStats: Unknown operation type Unknown"));
}

TEST_F(PlayerStatsTest, PerksAndCharmsAddToTheBaseAndBadCountsStayInsideTheLevels) {
    // Each level pairs a minor bonus (first stat and value) with a major one. Two minor perks take
    // the first two levels, 5 + 7 = 12 attack; one major perk takes 20 health. The third level's
    // armor is not reached.
    Bonuses().levels = {
        core_test::PerkLevel(Stat::ATK, 5.0F, Stat::HP, 20.0F),
        core_test::PerkLevel(Stat::ATK, 7.0F, Stat::None, 0.0F),
        core_test::PerkLevel(Stat::Armor, 1.0F, Stat::HP, 30.0F),
    };
    trinkets.charm[Stat::Armor] = 4.0F;
    perks.minor = 2;
    perks.major = 1;
    stats.Initialize();
    EXPECT_EQ(stats.GetStat(Stat::ATK), 12.0F);  // two minor perks of one stat
    EXPECT_EQ(stats.GetStat(Stat::HP), 20.0F);
    EXPECT_EQ(stats.GetStat(Stat::Armor), 4.0F);  // the charm alone

    int refreshed = 0;
    stats.OnStatsRefreshed().Subscribe([&] { ++refreshed; });
    // A negative count is read as no perks, so attack drops to 0. Five major perks are cut to the
    // three levels there are: 20 health, nothing from the level without a stat, and 30 more,
    // making 50.
    perks.minor = -3;
    perks.major = 5;
    engine::LogCapture log;
    // The fake counts are plain fields and changing them notifies nobody; raising the purchase
    // event is what makes the stats read them again.
    perks.majorPurchased.Raise();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(stats.GetStat(Stat::ATK), 0.0F);
    EXPECT_EQ(stats.GetStat(Stat::HP), 50.0F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "5 major perks"));
}

TEST_F(PlayerStatsTest, AMissingPerkDatabaseIsReportedByNameAndCountsNoLevels) {
    // The reference is swapped in the loaded configuration and must be in place before Initialize,
    // which reads the perk levels.
    const_cast<DatabaseConfig&>(*configs.service.Database()).playerBonusDatabase =
        engine::AssetRef<PlayerBonusDatabase>("PlayerBonusDatabase");
    perks.minor = 2;
    engine::LogCapture log;
    stats.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"PlayerBonusDatabase\""));
    EXPECT_EQ(stats.GetStat(Stat::CriticalDamageMultiplier), 1.5F);
    EXPECT_EQ(stats.GetStat(Stat::ATK), 0.0F);
}

TEST_F(PlayerStatsTest, ADamagePowerupRunsThirtyRealSecondsWhateverTheTimeScale) {
    struct Case {
        float timeScale;
    };
    for (const Case c : {Case{1.0F}, Case{0.5F}}) {
        std::vector<bool> changes;
        // Scoped to one pass of the loop, since the listener writes to a list that dies with the
        // pass while the stats object lives on into the next.
        const auto subscription = engine::ScopedSubscription(
            stats.OnDamagePowerupChange(), [&](bool started) { changes.push_back(started); });
        stats.PickupPowerup(true, false);
        EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F);
        EXPECT_EQ(stats.GetSpeedPowerupMultiplier(), 1.0F);
        // The two runs straddle the end at 30 seconds: 29.8 is just short of it and 0.4 more makes
        // 30.2. The same figures hold at half speed, so the countdown does not slow with the game.
        Run(29.8F, c.timeScale);
        EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F) << c.timeScale;
        EXPECT_THAT(changes, ElementsAre(true));
        Run(0.4F, c.timeScale);
        EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.0F) << c.timeScale;
        EXPECT_THAT(changes, ElementsAre(true, false)) << c.timeScale;
    }
}

TEST_F(PlayerStatsTest, AtTimeScaleZeroThePowerupStandsStill) {
    stats.PickupPowerup(false, true);
    // Zero is the exception to running on real time: after 100 seconds the full 30 are still left.
    Run(100.0F, 0.0F);
    EXPECT_EQ(stats.GetSpeedPowerupMultiplier(), 1.3F);
    EXPECT_EQ(stats.SpeedPowerup().secondsLeft, 30.0F);
}

TEST_F(PlayerStatsTest, ASecondPickupRestartsTheFullTime) {
    std::vector<bool> changes;
    stats.OnDamagePowerupChange().Subscribe([&](bool started) { changes.push_back(started); });
    stats.PickupPowerup(true, false);
    Run(10.0F);
    stats.PickupPowerup(true, false);
    EXPECT_EQ(stats.DamagePowerup().secondsLeft, 30.0F);
    // Without the restart the power-up would have ended 20 seconds after the second pickup; at
    // 29.8 it must still hold.
    Run(29.8F);
    EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F);
    Run(0.4F);
    // The second pickup raises a start of its own with no end in between, so listeners can see two
    // starts followed by one end.
    EXPECT_THAT(changes, ElementsAre(true, true, false));
}

TEST_F(PlayerStatsTest, AfterASceneChangeNoEndIsRaisedYetTheMultiplierHoldsUntilTimeRunsOut) {
    std::vector<bool> changes;
    stats.OnDamagePowerupChange().Subscribe([&](bool started) { changes.push_back(started); });
    stats.PickupPowerup(true, false);
    Run(5.0F);
    // The scene change silences the end event but not the countdown. 5 + 24.8 = 29.8 seconds still
    // has the multiplier, and one second more passes 30 and resets it, with the start as the only
    // event.
    configs.scenes.started.Raise();
    Run(24.8F);
    EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F);
    Run(1.0F);
    EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.0F);
    EXPECT_THAT(changes, ElementsAre(true));
}

// The shipped database reads; a broken copy is reported by name and counts no perk level.
TEST(PlayerStatsData, TheShippedPerkLevelsReadAndABrokenDatabaseCountsNone) {
    struct Case {
        const char* name;
        const char* text;
        float attack;
        float health;
    };
    for (const Case c :
         {Case{"shipped", nullptr, 5.0F, 30.0F}, Case{"broken", "{\"levels\": [", 0.0F, 0.0F},
          Case{"wrong kind", "{\"levels\": 3}", 0.0F, 0.0F}}) {
        config_test::DataCopy data;
        // A null text leaves the shipped file in the copy; otherwise it is overwritten before the
        // configuration service loads it.
        if (c.text != nullptr) {
            data.Write("configs/PlayerBonusDatabase.json", c.text);
        }
        // Opened before the load so that errors raised while reading the database are captured as
        // well as those from Initialize.
        engine::LogCapture log;
        config_test::ServiceRig configs(data.Root());
        configs.service.Load();
        FakePerks perks;
        perks.minor = 2;  // the shipped first two: attack 5, health 10
        perks.major = 1;  // the shipped first: health 20
        FakeTrinkets trinkets;
        UIManagerProvider provider;
        PlayerStats stats(configs.service, configs.scenes, perks, provider, trinkets,
                          configs.diagnosis);
        stats.Initialize();
        EXPECT_EQ(stats.GetStat(Stat::ATK), c.attack) << c.name;
        // For the shipped data this is the minor perks' 10 plus the major perk's 20.
        EXPECT_EQ(stats.GetStat(Stat::HP), c.health) << c.name;
        if (c.text != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerBonusDatabase")) << c.name;
        }
    }
}

}  // namespace
}  // namespace game::core_test

/*
 * Runs the real battle pass service on the rig's doubles and checks levels, skips, season changes,
 * claims and overflow. Experience is the central state: it sets the level, which levels can be
 * claimed and, beyond the last level, how many overflow rewards are due. A test often writes the
 * saved record directly and then asks the service, since its answers are derived from that record.
 * Season tests move the fake clock and either build a strategy themselves or call LateTick to let
 * the service react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "liveops/battlepass/BattlepassOverflow.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/BattlepassSeasonStrategies.h"
#include "tests/liveops/battlepass/BattlepassRig.h"

namespace game::battlepass_test {
namespace {

// Level costs start at 50 and grow by 5 up to 195, which adds up to 3675 for 30 levels. With 60
// experience, 50 pay for the first level and 10 of 55 count towards the next; the missing 45 cost
// 2 gems each, so the skip price is 90.
TEST(BattlepassLevels, ExperienceMakesLevelsTargetsAndSkipPrices) {
    struct Case {
        int experience;
        int level;
        int required;
        int target;
        float progress;
        int skipPrice;
    };
    const std::vector<Case> cases = {
        {0, 0, 50, 50, 0.0F, 100},
        {49, 0, 50, 50, 0.98F, 2},
        {50, 1, 55, 105, 0.0F, 110},
        {60, 1, 55, 105, 10.0F / 55.0F, 90},
        {104, 1, 55, 105, 54.0F / 55.0F, 2},
        {105, 2, 60, 165, 0.0F, 120},
        {3674, 29, 195, 3675, 194.0F / 195.0F, 2},
        {3675, 30, 0, 0, 1.0F, 0},
        {9000, 30, 0, 0, 1.0F, 0},
    };
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    for (const Case& c : cases) {
        // Overwrites the total instead of adding to it, so the rows do not depend on one another.
        rig.Record()->collectedExperience = c.experience;
        SCOPED_TRACE("experience " + std::to_string(c.experience));
        EXPECT_EQ(pass.CalculateCurrentLevel(), c.level);
        EXPECT_EQ(pass.RequiredXP(), c.required);
        EXPECT_EQ(pass.TotalTargetXP(), c.target);
        EXPECT_NEAR(pass.NormalizedCurrentLevelProgress(), c.progress, 1e-5);
        // At level 30 there is nothing to skip, so the price is not asked and the zeros in the
        // last two rows are not compared.
        if (c.level < 30) {
            EXPECT_EQ(pass.SkipPrice(), c.skipPrice);
        }
        EXPECT_EQ(pass.IsMaxLevelReached(), c.level == 30);
    }
    EXPECT_EQ(pass.GetTotalXP(), 3675);
}

TEST(BattlepassLevels, SkipPriceRoundsHalvesToEven) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    // 45 times 2.5 is exactly 112.5 in binary floating point, a true tie. Rounding halves up would
    // give 113; rounding to even gives 112.
    rig.Balance().battlepassSkipPriceMultiplier = 2.5F;
    rig.Record()->collectedExperience = 5;  // 45 missing: 112.5
    EXPECT_EQ(pass.SkipPrice(), 112);
}

// From 60 experience a skip costs 90 gems. With 89 the refusal must leave gems, experience and the
// event untouched; with 90 it takes them all and lifts the experience to the next threshold, 50 +
// 55 = 105.
TEST(BattlepassLevels, ASkipPaysExactlyItsPriceOrChangesNothing) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    int skipped = 0;
    // Declared after the rig, so the subscription ends before the service it listens to is
    // destroyed.
    const engine::ScopedSubscription heard(pass.OnLevelSkipped(), [&] { ++skipped; });
    rig.Record()->collectedExperience = 60;
    rig.inventory.GetResource("currency_gems")->Add(89, "test");
    EXPECT_FALSE(pass.TrySkipLevel());
    EXPECT_EQ(pass.GetExperience(), 60);
    EXPECT_EQ(rig.Amount("currency_gems"), 89);
    EXPECT_EQ(skipped, 0);

    rig.inventory.GetResource("currency_gems")->Add(1, "test");
    EXPECT_TRUE(pass.TrySkipLevel());
    EXPECT_EQ(rig.Amount("currency_gems"), 0);
    EXPECT_EQ(pass.GetExperience(), 105);
    EXPECT_EQ(pass.CalculateCurrentLevel(), 2);
    EXPECT_FLOAT_EQ(pass.NormalizedCurrentLevelProgress(), 0.0F);
    EXPECT_EQ(skipped, 1);
    // The stock double lists the source of the payment too, after the two "test" entries from
    // above.
    EXPECT_EQ(rig.inventory.gainSources.back(), "battlepass_skip_level");
}

// Experience is not cut off at the 3675 of the last level, because the overflow rewards are paid
// from the excess: 3675 + 30 = 3705.
TEST(BattlepassLevels, ClaimedChallengesAddExperienceAlsoPastTheTop) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    const Challenge challenge("login", ChallengeType::Daily, rig.configs.service, rig.challenges);
    rig.challenges.claimed.Raise(challenge, 30);
    EXPECT_EQ(pass.GetExperience(), 30);
    rig.Record()->collectedExperience = 3675;
    rig.challenges.claimed.Raise(challenge, 30);
    EXPECT_EQ(pass.GetExperience(), 3705);
    // Dispose has to drop the subscription to the challenges, so the third claim changes nothing.
    pass.Dispose();
    rig.challenges.claimed.Raise(challenge, 30);
    EXPECT_EQ(pass.GetExperience(), 3705);
}

TEST(BattlepassLevels, SourcesByTier) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    EXPECT_EQ(pass.GetSource(BattlepassType::Free), "battlepass_free_reward");
    EXPECT_EQ(pass.GetSource(BattlepassType::Premium), "battlepass_wendrik_reward");
    EXPECT_EQ(pass.GetSource(BattlepassType::Elite), "battlepass_elite_wendrik_reward");
    // A value that names no known tier gets a fallback source instead of an error.
    EXPECT_EQ(pass.GetSource(static_cast<BattlepassType>(7)), "battlepass_unknown");
}

// The service picks its strategy at start-up. Two days before the cycle start the timed seasons
// still apply, while twelve hours before it the yearly cycle is already chosen, so the switch
// comes ahead of the configured time.
TEST(BattlepassSeasons, TheCycleStartChoosesTheStrategy) {
    struct Case {
        double hoursBeforeCycle;
        bool cyclic;
    };
    for (const Case c : {Case{48.0, false}, Case{12.0, true}, Case{0.0, true}}) {
        BattlepassRig rig;
        // The clock is set relative to the configured cycle start and before Start, because the
        // choice is made there.
        rig.time.now = engine::DateTime::FromUnixSeconds(rig.Remote().battlepassCycleStartTime)
                           .AddHours(-c.hoursBeforeCycle);
        BattlepassService& pass = rig.Start();
        const auto config = rig.configs.service.BattlepassConfig();
        ASSERT_NE(pass.Season(), nullptr);
        SCOPED_TRACE(c.hoursBeforeCycle);
        // September's season in the year list, the one timed season otherwise.
        EXPECT_EQ(pass.Season()->guid,
                  c.cyclic ? config->yearSeasons[8].guid : config->seasons.back().guid);
        // The chosen season is also written to the record, which is what later tells a new season
        // from the same one.
        EXPECT_EQ(rig.Record()->currentSeasonGuid, pass.Season()->guid);
    }
}

// The seasons start on days 0, 25 and 50 after `start`. A time before the first start counts as
// the first season, and the last season runs on until the cycle begins: day 100 is past 50 + 30
// but still belongs to "third".
TEST(BattlepassSeasons, TimedSeasonsFollowOneAnother) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    const std::vector<BattlepassSeasonConfig> seasons = {
        SeasonOf("first", 25), SeasonOf("second", 25), SeasonOf("third", 30)};
    const std::int64_t start = 1'700'000'000;
    const std::int64_t cycle = start + 400 * 86'400;
    struct Case {
        int days;
        std::string guid;
        int startDay;
        int index;
    };
    for (const Case& c : {Case{-3, "first", 0, 0}, Case{0, "first", 0, 0}, Case{24, "first", 0, 0},
                          Case{25, "second", 25, 1}, Case{100, "third", 50, 2}}) {
        SCOPED_TRACE(c.days);
        // The extra hour keeps each row clear of an exact season boundary; 24 days and one hour is
        // still in "first".
        rig.time.now = engine::DateTime::FromUnixSeconds(start).AddDays(c.days).AddHours(1);
        // The constructor itself sets the season on the pass, so each row builds a new strategy
        // after moving the clock.
        TimedSeasonStrategy strategy(pass, rig.time, rig.saves, seasons, start, cycle);
        EXPECT_EQ(pass.Season()->guid, c.guid);
        EXPECT_EQ(strategy.SeasonStartDate(),
                  engine::DateTime::FromUnixSeconds(start).AddDays(c.startDay));
        EXPECT_EQ(strategy.GetSeasonIndex(), c.index);
        EXPECT_FALSE(strategy.IsSeasonEnded());
        // The last season ends with the cycle start and not after its own 30 days. The other two
        // both last 25 days, which is why one number serves them.
        const engine::DateTime end = c.guid == "third" ? engine::DateTime::FromUnixSeconds(cycle)
                                                       : strategy.SeasonStartDate().AddDays(25);
        EXPECT_EQ(strategy.GetTimeLeft(), end - rig.time.now);
    }
}

// Seasons are counted in blocks of 30 days from January 1, not in calendar months. The second one
// ends 60 days into the year, which is March 2 in 2025 and March 1 in the leap year 2024. The
// twelfth lasts until the next January 1.
TEST(BattlepassSeasons, YearSeasonsRunThirtyDaysAndTheLastToTheYearsEnd) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    std::vector<BattlepassSeasonConfig> year;
    for (int i = 0; i < 12; ++i) {
        year.push_back(SeasonOf("month " + std::to_string(i)));
    }
    struct Case {
        int year, month, day, hour;
        int index;
        int endYear, endMonth, endDay;
    };
    // A moment exactly on a boundary belongs to the season that is ending: January 31 at 0h is 30
    // full days in and still index 0, one hour later it is index 1. At midnight on January 1 no
    // time has passed, so index 0 ends at that very moment.
    for (const Case& c :
         {Case{2025, 2, 15, 10, 1, 2025, 3, 2}, Case{2024, 2, 15, 10, 1, 2024, 3, 1},
          Case{2025, 11, 30, 0, 11, 2026, 1, 1}, Case{2025, 1, 1, 0, 0, 2025, 1, 1},
          Case{2025, 1, 31, 0, 0, 2025, 1, 31}, Case{2025, 1, 31, 1, 1, 2025, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day) + " " + std::to_string(c.hour) + "h");
        rig.At(c.year, c.month, c.day, c.hour);
        CyclicSeasonStrategy strategy(pass, rig.time, year);
        EXPECT_EQ(strategy.GetSeasonIndex(), c.index);
        EXPECT_EQ(pass.Season()->guid, year[static_cast<std::size_t>(c.index)].guid);
        EXPECT_EQ(strategy.EndDate(),
                  *engine::DateTime::FromParts(c.endYear, c.endMonth, c.endDay));
    }
}

// At midnight on January 1 the first season counts as over at once, yet the next decision picks it
// again. Since the guid is the same, this must not be treated as a new season and wipe the
// player's progress.
TEST(BattlepassSeasons, TheTurnOfTheYearDecidesAgainOnTheSameSeasonAndKeepsProgress) {
    BattlepassRig rig;
    rig.At(2025, 1, 1);
    BattlepassService& pass = rig.Start();
    pass.AddExperience(120);
    pass.Purchasing().Unlock(BattlepassType::Premium);
    const std::string guid = pass.Season()->guid;
    EXPECT_LE(pass.TimeLeft().Ticks(), 0);
    // Moves the clock by one sixtieth of a second, just enough to leave the boundary.
    rig.time.now = rig.time.now.AddSeconds(1.0 / 60.0);
    // The expired time is noticed in LateTick; moving the clock alone changes nothing in the
    // service.
    pass.LateTick();
    EXPECT_EQ(pass.Season()->guid, guid);
    EXPECT_GT(pass.TimeLeft().Ticks(), 0);
    EXPECT_EQ(pass.GetExperience(), 120);
    EXPECT_TRUE(pass.Purchasing().IsBattlepassBought(BattlepassType::Premium));
}

// A changed season guid resets experience, overflow count, claims and bought tiers, leaves "Free"
// active and stores the current tool level again.
TEST(BattlepassSeasons, ANewSeasonClearsClaimsAndBoughtTiersAndKeepsFree) {
    BattlepassRig rig;
    rig.At(2025, 1, 20);
    rig.tool.level = 3;
    BattlepassService& pass = rig.Start();
    int ended = 0;
    const engine::ScopedSubscription heard(pass.OnSeasonEnded(), [&] { ++ended; });
    pass.AddExperience(500);
    pass.Purchasing().Unlock(BattlepassType::Premium);
    pass.Purchasing().Unlock(BattlepassType::Elite);
    rig.Record()->claimedRewards.push_back("somewhere");
    rig.Record()->collectedOverflowRewards = 4;
    // Raised while the old season still runs. The record must take 17 at the season change, not
    // keep what it had from the start.
    rig.tool.level = 17;

    // February 1 is 31 days into the year, past the 30-day boundary, so the season with index 1
    // begins.
    rig.At(2025, 2, 1);
    pass.LateTick();
    EXPECT_EQ(ended, 1);
    const auto record = rig.Record();
    EXPECT_EQ(record->currentSeasonGuid,
              rig.configs.service.BattlepassConfig()->yearSeasons[1].guid);
    EXPECT_EQ(record->collectedExperience, 0);
    EXPECT_EQ(record->collectedOverflowRewards, 0);
    EXPECT_TRUE(record->claimedRewards.empty());
    EXPECT_EQ(record->activeBattlepasses, std::vector<std::string>{"Free"});
    EXPECT_EQ(record->toolLevel, 17);

    // The same season set again keeps what it has.
    pass.AddExperience(70);
    // Goes through the same call as a real change, but with an equal guid: the experience stays at
    // 70 and no further end is announced.
    pass.SetSeason(*pass.Season());
    EXPECT_EQ(pass.GetExperience(), 70);
    EXPECT_EQ(ended, 1);
}

// Starts a service on a new rig before each test, since GoogleTest makes a new fixture object for
// each one.
class BattlepassClaims : public ::testing::Test {
protected:
    BattlepassClaims() { rig.Start(); }
    BattlepassService& Pass() { return *rig.service; }
    BattlepassPurchaseManager& Purchasing() { return rig.service->Purchasing(); }
    BattlepassRig rig;
};

// The checks run in a fixed order: tier owned, level reached, not yet claimed. The first row fails
// all three and must report PassNotBought; the third owns the tier and reports Locked although the
// guid is already claimed.
TEST_F(BattlepassClaims, RefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        BattlepassType tier;
        bool premiumOwned;
        int experience;
        bool claimedBefore;
        BattlepassResult result;
    };
    const std::vector<Case> cases = {
        {BattlepassType::Premium, false, 0, true, BattlepassResult::PassNotBought},
        {BattlepassType::Premium, false, 500, false, BattlepassResult::PassNotBought},
        {BattlepassType::Premium, true, 0, true, BattlepassResult::Locked},
        {BattlepassType::Free, false, 49, false, BattlepassResult::Locked},
        {BattlepassType::Free, false, 50, true, BattlepassResult::AlreadyClaimed},
        {BattlepassType::Premium, true, 50, false, BattlepassResult::Success},
    };
    for (const Case& c : cases) {
        // Each row needs untouched experience, tiers and coins, so it gets a rig of its own
        // instead of the fixture's.
        BattlepassRig fresh;
        BattlepassService& pass = fresh.Start();
        if (c.premiumOwned) {
            pass.Purchasing().Unlock(BattlepassType::Premium);
        }
        // The holder sits on level 0, which opens once its 50 experience are complete: 49 is
        // Locked, 50 is enough.
        pass.AddExperience(c.experience);
        if (c.claimedBefore) {
            // Claims are remembered by guid alone, so this entry is enough to mark the holder as
            // claimed.
            fresh.Record()->claimedRewards.push_back("holder");
        }
        const BattlepassRewardHolder holder = HolderOf(
            "holder", c.tier, 0, ResourceReward(fresh.configs.service, "currency_coins", 40));
        const BattlepassClaim claim = pass.Purchasing().TryClaim(holder);
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(claim.result, c.result);
        const bool paid = c.result == BattlepassResult::Success;
        EXPECT_EQ(fresh.Amount("currency_coins"), paid ? 40 : 0);
        // A success adds one guid. A refusal adds none, so a guid recorded before stays the only
        // entry.
        EXPECT_EQ(fresh.Record()->claimedRewards.size(), paid || c.claimedBefore ? 1U : 0U);
    }
}

TEST_F(BattlepassClaims, AClaimPaysOnceWithItsTiersSource) {
    Pass().AddExperience(50);
    const BattlepassRewardHolder holder = HolderOf(
        "free-1", BattlepassType::Free, 0, ResourceReward(rig.configs.service, "currency_gems", 7));
    EXPECT_EQ(Purchasing().TryClaim(holder).result, BattlepassResult::Success);
    EXPECT_EQ(Purchasing().TryClaim(holder).result, BattlepassResult::AlreadyClaimed);
    EXPECT_EQ(rig.Amount("currency_gems"), 7);
    // One entry shows that the second attempt paid nothing, and its text is the source of the free
    // tier.
    EXPECT_EQ(rig.inventory.gainSources, std::vector<std::string>{"battlepass_free_reward"});
    // The claim must also have been saved, not just changed in memory.
    EXPECT_EQ(rig.saves.documents.count("BattlepassData"), 1U);
}

TEST_F(BattlepassClaims, ScrapPaysSingleUnitsOfPreferredMaterials) {
    Pass().AddExperience(50);
    BattlepassReward scrap;
    scrap.kind = BattlepassRewardKind::Scrap;
    scrap.count = 3;
    // A scrap claim counts as a success even when no material could be chosen.
    const BattlepassClaim claim =
        Purchasing().TryClaim(HolderOf("scrap", BattlepassType::Free, 0, scrap));
    EXPECT_EQ(claim.result, BattlepassResult::Success);
    // The stock double prefers no material, so none is granted or listed.
    EXPECT_TRUE(claim.grantedMaterials.empty());
}

// With the global setting on, the balance's limit applies: 15 still gets the alternative and 16
// does not, whatever level the alternative carries. With it off, the alternative's own level
// decides in the same inclusive way, so 20 gets it and 21 does not.
TEST_F(BattlepassClaims, LowToolLevelsGetTheAlternative) {
    struct Case {
        bool global;
        int alternativeLevel;
        int cached;
        bool alternative;
    };
    for (const Case c : {Case{true, 0, 15, true}, Case{true, 0, 16, false},
                         Case{false, 20, 20, true}, Case{false, 20, 21, false}}) {
        rig.Balance().battlepassRequireGlobalToolLevel = c.global;
        // The level cached in the record decides, not the current tool level, which stays at 5 in
        // the rig throughout.
        rig.Record()->toolLevel = c.cached;
        BattlepassRewardHolder holder = HolderOf(
            "h", BattlepassType::Free, 0, ResourceReward(rig.configs.service, "currency_coins", 1));
        holder.alternativeReward = ResourceReward(rig.configs.service, "currency_gems", 1);
        holder.alternativeReward->toolLevel = c.alternativeLevel;
        SCOPED_TRACE(std::to_string(c.cached) + (c.global ? " global" : " own"));
        // Compares addresses: ChooseReward must return a reference into the given holder, which
        // therefore has to outlive the result.
        EXPECT_EQ(&Purchasing().ChooseReward(holder),
                  c.alternative ? &*holder.alternativeReward : &holder.reward);
    }
}

// A crate is claimed only after it has really opened. A refusal must leave no claim and no
// analytics, so that the same holder can succeed on a later attempt.
TEST_F(BattlepassClaims, ACrateThatDoesNotOpenLeavesItsHolderUnclaimed) {
    Pass().AddExperience(50);
    BattlepassReward crate;
    crate.kind = BattlepassRewardKind::Crate;
    crate.crateType = CrateType::GreatCrate;
    const BattlepassRewardHolder holder = HolderOf("crate", BattlepassType::Free, 0, crate);
    rig.shop.crates.opens = false;
    EXPECT_EQ(Purchasing().TryClaim(holder).result, BattlepassResult::Error);
    EXPECT_FALSE(Purchasing().IsClaimed("crate"));
    EXPECT_TRUE(rig.analytics.sent.empty());

    rig.shop.crates.opens = true;
    // The retry works because the failed attempt did not record the guid.
    EXPECT_EQ(Purchasing().TryClaim(holder).result, BattlepassResult::Success);
    EXPECT_TRUE(Purchasing().IsClaimed("crate"));
    EXPECT_EQ(rig.shop.crates.opened, std::vector<CrateType>{CrateType::GreatCrate});
    ASSERT_EQ(rig.analytics.sent.size(), 1U);
    EXPECT_EQ(rig.analytics.sent[0].crateType, static_cast<int>(CrateType::GreatCrate));
    // The opening is reported as paid by the battle pass.
    EXPECT_EQ(rig.analytics.sent[0].paymentType, static_cast<int>(PaymentTypeId::Battlepass));
}

// An equipment reward whose configuration is not set ends in Error, and the guid must stay free so
// that the reward is not lost.
TEST_F(BattlepassClaims, EquipmentWithoutItsConfigurationIsRefused) {
    Pass().AddExperience(50);
    BattlepassReward equipment;
    equipment.kind = BattlepassRewardKind::Equipment;
    EXPECT_EQ(Purchasing().TryClaim(HolderOf("gear", BattlepassType::Free, 0, equipment)).result,
              BattlepassResult::Error);
    EXPECT_FALSE(Purchasing().IsClaimed("gear"));
}

// A repeated Unlock still returns true and raises the event again, but the tier is stored once.
// Elite does not imply Premium.
TEST_F(BattlepassClaims, UnlockRecordsATierOnceAndAlwaysTells) {
    int told = 0;
    const engine::ScopedSubscription heard(Purchasing().OnPremiumpassPurchased(), [&] { ++told; });
    EXPECT_TRUE(Purchasing().Unlock(BattlepassType::Elite));
    EXPECT_TRUE(Purchasing().Unlock(BattlepassType::Elite));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(rig.Record()->activeBattlepasses, (std::vector<std::string>{"Free", "Elite"}));
    EXPECT_FALSE(Purchasing().IsBattlepassBought(BattlepassType::Premium));
    // A name this version does not know owns nothing.
    rig.Record()->activeBattlepasses.push_back("Legendary");
    // The unknown name in the record must be ignored and not be mistaken for a tier.
    EXPECT_FALSE(Purchasing().IsBattlepassBought(BattlepassType::Premium));
}

TEST_F(BattlepassClaims, AvailabilityAndFirstUnclaimedFollowTheShippedSeason) {
    EXPECT_FALSE(Pass().CheckRewardAvailability());
    EXPECT_EQ(Purchasing().GetFirstNotClaimed(), -1);
    // 105 experience completes levels 0 and 1. Only the free tier is owned, so the Premium and
    // Elite holders there do not count as available.
    Pass().AddExperience(105);
    EXPECT_TRUE(Pass().CheckRewardAvailability());
    // The result is the index of a level, and -1 stands for none.
    EXPECT_EQ(Purchasing().GetFirstNotClaimed(), 0);
    for (int level = 0; level < 2; ++level) {
        for (const auto& holder :
             Pass().Season()->levels[static_cast<std::size_t>(level)].rewards) {
            if (holder.type == BattlepassType::Free) {
                EXPECT_EQ(Purchasing().TryClaim(holder).result, BattlepassResult::Success);
            }
        }
    }
    EXPECT_FALSE(Pass().CheckRewardAvailability());
    EXPECT_EQ(Purchasing().GetFirstNotClaimed(), -1);
    // Level indexes count from 0, so with two levels completed the first locked one has index 2.
    EXPECT_EQ(Pass().GetCurrentLockedLevel(), 2);
}

// Beyond the last level, 200 experience earn one key, up to 20 in a season. The excess of 450
// gives 2 keys with 50 left towards the next, and collecting them leaves 18.
TEST_F(BattlepassClaims, OverflowPaysSilverKeysUpToTheSeasonsMaximum) {
    BattlepassOverflow& overflow = Pass().Overflow();
    Pass().AddExperience(3675 + 450);
    BattlepassOverflowReward reward = overflow.CalculateOverflowRewards();
    EXPECT_EQ(reward.rewardCount, 2);
    EXPECT_EQ(reward.currentXP, 50);
    EXPECT_EQ(reward.targetXP, 200);
    EXPECT_TRUE(Pass().CheckRewardAvailability());
    const ResourceBaseConfig* keys = nullptr;
    int amount = 0;
    EXPECT_TRUE(overflow.TryCollectOverflow(keys, amount));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->key, "currency_key_silver");
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(rig.Amount("currency_key_silver"), 2);
    EXPECT_EQ(overflow.CalculateOverflowRewards().rewardCount, 0);
    EXPECT_EQ(overflow.GetRewardLeftCount(), 18);
    // With nothing due the call fails and also clears the pointer left by the earlier success.
    EXPECT_FALSE(overflow.TryCollectOverflow(keys, amount));
    EXPECT_EQ(keys, nullptr);

    // The excess is now 5450, enough for 27 keys, but the limit of 20 less the 2 already collected
    // leaves 18.
    Pass().AddExperience(5000);
    EXPECT_TRUE(overflow.IsMaxOverflowReached());
    EXPECT_EQ(overflow.CalculateOverflowRewards().rewardCount, 18);
    EXPECT_TRUE(overflow.TryCollectOverflow(keys, amount));
    EXPECT_EQ(rig.Amount("currency_key_silver"), 20);
    EXPECT_EQ(overflow.CalculateOverflowRewards().rewardCount, 0);
}

// An excess of 5000 would earn 25 keys at 200 each and is capped at 20.
TEST_F(BattlepassClaims, OverflowAtFiveThousandIsCappedAndANonPositiveTargetPaysNothing) {
    BattlepassOverflow& overflow = Pass().Overflow();
    Pass().AddExperience(3675 + 5000);
    EXPECT_EQ(overflow.CalculateOverflowRewards().rewardCount, 20);
    EXPECT_TRUE(overflow.IsMaxOverflowReached());
    // A target of 0 cannot serve as a divisor, so it has to mean no rewards, and the maximum then
    // counts as not reached despite the large excess.
    rig.Balance().battlepassOverflowTargetXP = 0;
    EXPECT_EQ(overflow.CalculateOverflowRewards().rewardCount, 0);
    EXPECT_FALSE(overflow.IsMaxOverflowReached());
}

}  // namespace
}  // namespace game::battlepass_test

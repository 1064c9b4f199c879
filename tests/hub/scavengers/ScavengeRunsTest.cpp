/*
 * Tests a scavenge run from its start through its rewards to its finish, against the rig's clock,
 * save record, stock and log. With the weights pinned and the random spread off, the expected loot
 * can be written as exact numbers. A run is started, time is passed by hand, and GetRewards then
 * fixes the loot in the record, where later calls find it until it is cleaned or the run is
 * finished. Without a run GetRewards rolls a preview and leaves the record empty.
 */
#include <gtest/gtest.h>

#include "config/records/ItemPacks.h"
#include "engine/random/Random.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

// Wood and Leather are the weighted resources; Wood, Metal and Leather can be gathered.
class ScavengeRuns : public ::testing::Test {
protected:
    // A weight divides the resource power, which is 5250 at item find 100: 5250 / 185 gives 28
    // Wood and 5250 / 1200 gives 4 Leather, and a focus doubles them to 56 and 8. A randomness of
    // 0 keeps these amounts exact.
    ScavengeRuns() {
        rig.Balance().resourceWeights = {{"Wood", 185.0F}, {"Leather", 1200.0F}};
        rig.Balance().resourceRewardRandomnessCoef = 0.0F;
    }
    // Passes the whole default duration of 24000 seconds, so the run is over but not yet finished
    // when its rewards are first generated. The empty argument leaves the focus to the one the run
    // was started with.
    ItemPacks StartedAndOver(const std::string& focus) {
        rig.loot.StartScavenge(focus);
        rig.Pass(24000);
        return rig.loot.GetRewards("");
    }
    ScavengersRig rig;
};

TEST_F(ScavengeRuns, ASecondStartIsRefusedAndKeepsTheRun) {
    rig.loot.StartScavenge("Wood");
    const std::int64_t start = rig.Record()->scavengeStartTimeUnix;
    rig.Pass(100);
    rig.loot.StartScavenge("Leather");
    EXPECT_TRUE(rig.log.Contains("Can't start scavenge, scavenge already in the progress"));
    EXPECT_EQ(rig.Record()->scavengeStartTimeUnix, start);
    EXPECT_EQ(rig.loot.GetFocusedResourceKey(), "Wood");
    // 100 of the 24000 seconds are gone; a restarted run would show 24000 again.
    EXPECT_DOUBLE_EQ(rig.loot.GetScavengeSecondsLeft(), 23900.0);
}

TEST_F(ScavengeRuns, RewardsAreFixedOnceAndSurviveTheRecordRoundTrip) {
    rig.Balance().resourceRewardRandomnessCoef = 0.2F;
    const ItemPacks first = StartedAndOver("Wood");
    // The spread is on and another focus is passed, yet the saved loot must come back: a Leather
    // focus taken into account here would change both Wood and Leather.
    const ItemPacks second = rig.loot.GetRewards("Leather");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(rig.AmountOf(second, "currency_coins"), 2700);
    for (const char* key : {"currency_coins", "Plastic", "Wood", "Leather"}) {
        EXPECT_EQ(rig.AmountOf(first, key), rig.AmountOf(second, key)) << key;
    }
    EXPECT_EQ(rig.EquipmentCount(first), 3);
    EXPECT_EQ(rig.EquipmentCount(second), 3);
    EXPECT_EQ(rig.AmountOf(second, "Plastic"), 9);
}

TEST_F(ScavengeRuns, TheBoostDoublesEveryPartAfterACleaning) {
    const ItemPacks plain = StartedAndOver("Wood");
    rig.saves.LoadData<ShopSaveData>()->scavengerBoostPurchased = true;
    // The loot rolled before the purchase is already saved, so without this cleaning the next call
    // would return the undoubled amounts.
    rig.loot.CleanSavedItemsToClaim();
    const ItemPacks boosted = rig.loot.GetRewards("");
    for (const char* key : {"currency_coins", "Plastic", "Wood", "Leather"}) {
        EXPECT_EQ(rig.AmountOf(boosted, key), 2 * rig.AmountOf(plain, key)) << key;
    }
    EXPECT_EQ(rig.AmountOf(plain, "Wood"), 56) << "focused";
    EXPECT_EQ(rig.AmountOf(plain, "Leather"), 4);
    EXPECT_EQ(rig.EquipmentCount(boosted), 6);
}

TEST_F(ScavengeRuns, TheSpreadStaysWithinAFifthOfTheBase) {
    rig.Balance().resourceRewardRandomnessCoef = 0.2F;
    rig.Balance().resourceWeights = {{"Wood", 185.0F}};
    engine::RandomStateScope seeded(7);
    int lowest = 1000;
    int highest = 0;
    for (int run = 0; run < 200; ++run) {
        // No run is started, so nothing is saved and each pass rolls again. The base is 28 and a
        // fifth of it is 5.6, so both limits below lie inside that fifth.
        const int wood = rig.AmountOf(rig.loot.GetRewards(""), "Wood");
        lowest = std::min(lowest, wood);
        highest = std::max(highest, wood);
    }
    EXPECT_GE(lowest, 23);
    EXPECT_LE(highest, 32);
    EXPECT_LT(lowest, highest) << "the amounts spread";
}

TEST_F(ScavengeRuns, AnUngatherableFocusGivesNothing) {
    rig.stock.gatherable = {"Leather"};
    const ItemPacks rewards = StartedAndOver("Wood");
    EXPECT_EQ(rig.AmountOf(rewards, "Wood"), 0);
    // The focus bonus is not handed on to Leather, which stays at its plain 4.
    EXPECT_EQ(rig.AmountOf(rewards, "Leather"), 4);
}

TEST_F(ScavengeRuns, ARunKeepsItsDurationWhenTheBalanceChanges) {
    rig.loot.StartScavenge("");
    // The change comes after the start, so it must not reach this run: 23999 passed seconds still
    // leave 1 of 24000.
    rig.Balance().scavengeDuration = 60;
    EXPECT_EQ(rig.loot.GetCurrentScavengeDurationInSeconds(), 24000);
    rig.Pass(23999);
    EXPECT_DOUBLE_EQ(rig.loot.GetScavengeSecondsLeft(), 1.0);
}

TEST_F(ScavengeRuns, APreviewWithoutARunIsNotSavedNorCarriedIntoTheNextRun) {
    const ItemPacks preview = rig.loot.GetRewards("Wood");
    EXPECT_EQ(rig.AmountOf(preview, "Wood"), 56);
    EXPECT_TRUE(rig.Record()->resourcesToClaim.empty());
    rig.loot.StartScavenge("Leather");
    rig.Pass(24000);
    const ItemPacks rewards = rig.loot.GetRewards("");
    // A Wood focus carried over from the preview would give 56 here and leave Leather at 4.
    EXPECT_EQ(rig.AmountOf(rewards, "Wood"), 28);
    EXPECT_EQ(rig.AmountOf(rewards, "Leather"), 8);
}

TEST_F(ScavengeRuns, GrantAndFinishMoveTheLootIntoTheInventory) {
    const ItemPacks rewards = StartedAndOver("Wood");
    rig.loot.GrantRewards(rewards);
    rig.loot.FinishScavenge();
    EXPECT_EQ(rig.stock.Amount("currency_coins"), 2700);
    EXPECT_EQ(rig.stock.Amount("Wood"), 56);
    EXPECT_EQ(rig.stock.items.size(), 3U);
    EXPECT_FALSE(rig.loot.IsScavengeInProgress());
    EXPECT_TRUE(rig.Record()->resourcesToClaim.empty());
    EXPECT_EQ(rig.loot.GetFocusedResourceKey(), "Wood") << "kept for the next run";
    rig.loot.FinishScavenge();
    EXPECT_TRUE(rig.log.Contains("Scavenge not in progress"));
}

TEST_F(ScavengeRuns, UnknownSavedEntriesAreSkippedAndLogged) {
    rig.loot.StartScavenge("NoSuchResource");
    rig.Pass(24000);
    const ItemPacks generated = rig.loot.GetRewards("");
    EXPECT_TRUE(rig.log.Contains("NoSuchResource"));
    EXPECT_EQ(rig.AmountOf(generated, "Wood"), 28) << "no focus";
    // Planted after the loot was generated, so the next call has to resolve saved keys that
    // nothing in the configs matches. The valid entries beside them must still come back in full.
    rig.Record()->resourcesToClaim.emplace_back("Ghost", 5, true);
    rig.Record()->equipmentToClaim.emplace_back("x", "no_such_equipment", QualityGrade{}, true, 1);
    const ItemPacks saved = rig.loot.GetRewards("");
    EXPECT_TRUE(rig.log.Contains("Ghost"));
    EXPECT_TRUE(rig.log.Contains("no_such_equipment"));
    EXPECT_EQ(rig.EquipmentCount(saved), 3);
    EXPECT_EQ(rig.AmountOf(saved, "Wood"), 28);
}

TEST_F(ScavengeRuns, NoEquipmentInTheDatabaseSkipsTheEquipmentPacks) {
    // The database is handed out as const, hence the cast. It has to be emptied before the run's
    // rewards are generated, because they are saved from then on.
    std::const_pointer_cast<DatabaseConfig>(rig.configs.service.Database())->equipment.clear();
    const ItemPacks rewards = StartedAndOver("Wood");
    EXPECT_EQ(rig.EquipmentCount(rewards), 0);
    EXPECT_EQ(rig.AmountOf(rewards, "currency_coins"), 2700);
    EXPECT_TRUE(rig.log.Contains("the database holds no equipment"));
}

}  // namespace
}  // namespace scavengers_test

/*
 * Checks what the battle pass screens show against worked numbers. The first two tests start a
 * fresh rig for each case, feed experience to the service and read a view back, so no case
 * inherits another's progress. The preview tests need no running pass: their fixture hangs rewards
 * on a season's levels and asks for the cells of one tier at a given tool level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "liveops/battlepass/ui/BattlepassViews.h"
#include "tests/liveops/battlepass/BattlepassRig.h"

namespace game::battlepass_test {
namespace {

TEST(BattlepassViews, ProgressCountsTheLevelThenTheOverflow) {
    struct Case {
        int experience;
        std::string count;
        float fill;
        std::string next;
    };
    // Levels cost 50, then 55, so 60 experience leaves 10 of 55. From 3675 on, experience counts
    // in steps of 200: 450 more is two full steps and 50 of the third, and 4000 more is 20 steps,
    // where the count turns to MAX.
    const std::vector<Case> cases = {
        {0, "0/50", 0.0F, "1"},
        {60, "10/55", 10.0F / 55.0F, "2"},
        {3675 + 450, "50/200", 0.25F, ""},
        {3675 + 4000, "MAX", 1.0F, ""},
    };
    for (const Case& c : cases) {
        BattlepassRig rig;
        BattlepassService& pass = rig.Start();
        pass.AddExperience(c.experience);
        SCOPED_TRACE(c.experience);
        const BattlepassProgressView view = ProgressViewOf(pass);
        EXPECT_EQ(view.count, c.count);
        EXPECT_NEAR(view.fill, c.fill, 1e-5);
        EXPECT_EQ(view.nextLevel, c.next);
    }
}

TEST(BattlepassViews, TheOverflowPanelFollowsTheKeysLeft) {
    struct Case {
        int experience;
        int collected;
        BattlepassOverflowPanel panel;
        int claimable;
        std::string info;
    };
    // Claimable keys are those earned less those collected: 450 past the levels earns two, so
    // collecting two leaves none. With 4000 past them, 20 are earned and the stock can run out.
    const std::vector<Case> cases = {
        {3000, 0, BattlepassOverflowPanel::Disabled, 0, "COMPLETE_WENDRIK_PASS"},
        {3675 + 450, 0, BattlepassOverflowPanel::Claimable, 2, ""},
        {3675 + 450, 2, BattlepassOverflowPanel::Enabled, 0, "NOT_ENOUGHT_BATTLEPASS_LEVELS"},
        {3675 + 4000, 20, BattlepassOverflowPanel::OutOfStock, 0, "MAX_REWARDS_REACHED"},
    };
    for (const Case& c : cases) {
        BattlepassRig rig;
        BattlepassService& pass = rig.Start();
        pass.AddExperience(c.experience);
        // Written straight into the record, so a case reaches its state without claiming keys one
        // by one.
        rig.Record()->collectedOverflowRewards = c.collected;
        SCOPED_TRACE(c.experience);
        const BattlepassOverflowView view = OverflowViewOf(pass);
        EXPECT_EQ(view.panel, c.panel);
        EXPECT_EQ(view.claimable, c.claimable);
        EXPECT_EQ(view.infoKey, c.info);
        EXPECT_EQ(view.left, 20 - c.collected);
        EXPECT_EQ(view.maxRewards, 20);
    }
}

// A leading R_ survives, and a name without the word, such as Simple, is kept whole.
TEST(BattlepassViews, CrateKeysDropTheWordCrate) {
    EXPECT_EQ(CrateKeyPart(CrateType::GreatCrate), "GREAT");
    EXPECT_EQ(CrateKeyPart(CrateType::PowerfulCrate), "POWERFUL");
    EXPECT_EQ(CrateKeyPart(CrateType::R_PowerfulCrate), "R_POWERFUL");
    EXPECT_EQ(CrateKeyPart(CrateType::Simple), "SIMPLE");
}

class BattlepassPreview : public ::testing::Test {
protected:
    BattlepassPreview() { configs.service.Load(); }
    void Add(int level, BattlepassType type, BattlepassReward reward) {
        // The index is unchecked, so level must exist in the season; next gives each holder an id
        // of its own.
        season.levels[static_cast<std::size_t>(level)].rewards.push_back(
            HolderOf("h" + std::to_string(next++), type, level, std::move(reward)));
    }
    BattlepassReward Coins(int count) {
        return ResourceReward(configs.service, "currency_coins", count);
    }

    config_test::ServiceRig configs;
    BattlepassSeasonConfig season = SeasonOf("preview", 25, 6);
    int next = 0;
};

TEST_F(BattlepassPreview, OneTiersAmountsMergeByKind) {
    Add(0, BattlepassType::Premium, Coins(100));
    Add(1, BattlepassType::Premium, Coins(50));
    Add(1, BattlepassType::Free, Coins(1000));
    Add(2, BattlepassType::Premium, Coins(25));
    BattlepassReward crate;
    crate.kind = BattlepassRewardKind::Crate;
    crate.crateType = CrateType::GreatCrate;
    Add(3, BattlepassType::Premium, crate);
    // Add took a copy, so the same object can serve again. The first crate kept the default count,
    // which adds one: 1 + 2 = 3.
    crate.count = 2;
    Add(4, BattlepassType::Premium, crate);
    BattlepassReward scrap;
    scrap.kind = BattlepassRewardKind::Scrap;
    scrap.count = 3;
    Add(5, BattlepassType::Premium, scrap);
    BattlepassReward gear;
    gear.kind = BattlepassRewardKind::Equipment;
    Add(5, BattlepassType::Premium, gear);

    // The free tier's 1000 coins stay out, so the coins come to 100 + 50 + 25 = 175. The equipment
    // gets no cell.
    const auto cells = PreviewCellsOf(season, BattlepassType::Premium, 20, 15);
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[0].resourceKey, "currency_coins");
    EXPECT_EQ(cells[0].total, 175);
    EXPECT_TRUE(cells[1].crate);
    EXPECT_EQ(cells[1].crateType, CrateType::GreatCrate);
    EXPECT_EQ(cells[1].total, 3);
    EXPECT_EQ(cells[2].resourceKey, "material_scrap_random");
    EXPECT_EQ(cells[2].total, 3);
}

TEST_F(BattlepassPreview, LowToolLevelsListTheAlternativesToo) {
    BattlepassRewardHolder holder = HolderOf("alt", BattlepassType::Elite, 0, Coins(10));
    holder.alternativeReward = ResourceReward(configs.service, "Wood", 40);
    season.levels[0].rewards.push_back(holder);
    // The limit is inclusive: at 15 the alternative has its own cell, at 16 it has none.
    for (const auto& [tool, count] : {std::pair{15, 2U}, std::pair{16, 1U}}) {
        EXPECT_EQ(PreviewCellsOf(season, BattlepassType::Elite, tool, 15).size(), count) << tool;
    }
}

}  // namespace
}  // namespace game::battlepass_test

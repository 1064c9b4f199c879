/*
 * Checks that undoing upgrades or grades pays back what they cost, and that a request which can't
 * be honoured changes nothing. The level-down and downgrade tests take the same path: give a
 * piece, clear the journal so setup leaves no lines in it, compare the preview, perform the
 * refund, then compare the piece, the journal and the analytics record. Journal comparisons are
 * ordered, so they also fix the sequence in which a refund pays and reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/items/equipment/CraftingRig.h"

namespace game {
namespace {

using namespace crafting_test;
using ::testing::ElementsAre;

// What a preview lists, one line per entry.
std::vector<std::string> Lines(const ItemList& items) {
    std::vector<std::string> lines;
    for (const auto& item : items) {
        lines.push_back(item->UniqueId() + " x" + std::to_string(item->Count()) + " L" +
                        std::to_string(item->Level()) + " G" +
                        std::to_string(static_cast<int>(item->Quality().grade)));
    }
    return lines;
}

// googletest builds a new fixture for each test, so stock, rules and edited cost tables do not
// carry over.
class EquipmentRefundTest : public ::testing::Test, protected crafting_test::CraftingRig {};

TEST_F(EquipmentRefundTest, ALevelDownGivesBackEveryUpgradeFromLevelOne) {
    Equipment& pistol = Give("pistol", kPistol, kCommon, 5);
    journal.clear();
    EXPECT_TRUE(refunds.GetRefundedItemsDowngrade(pistol).empty()) << "grade I";
    // Level 5 took four upgrades: 500 + 750 + 1000 + 1250 coins and 2 + 3 + 4 + 5 scrap.
    EXPECT_THAT(Lines(refunds.GetRefundedItemsLevelDown(pistol)),
                ElementsAre("pistol x1 L1 G0", "material_scrap_weapon x14 L0 G0",
                            "currency_coins x3500 L0 G0"));
    EXPECT_EQ(pistol.Level(), 5) << "a preview changes nothing";

    // Starts at 0, so the later check for 1 fails both when the event is not raised and when it is
    // raised before the level drops.
    int levelWhenRaised = 0;
    const engine::ScopedSubscription watching(
        refunds.OnRefund(), [&](RefundTypeId) { levelWhenRaised = pistol.Level(); });
    refunds.LevelDownRefund(pistol);
    EXPECT_EQ(pistol.Level(), 1);
    EXPECT_EQ(levelWhenRaised, 1);
    EXPECT_EQ(Record().inventoryItems.front().Level(), 1) << "the record holds the same piece";
    // Coins are paid before scrap although the preview lists scrap first; the report and the
    // refund event follow once both are paid.
    EXPECT_THAT(journal, ElementsAre("add 3500 currency_coins leveldown_refund",
                                     "add 14 material_scrap_weapon leveldown_refund",
                                     "sent level down", "refunded 2"));
    ASSERT_EQ(analytics.levelDowns.size(), 1U);
    EXPECT_EQ(analytics.levelDowns.front().LevelBeforeAction, 5);
    EXPECT_EQ(analytics.levelDowns.front().RefundCoins, 3500);
    EXPECT_EQ(analytics.levelDowns.front().RefundScrap, 14);
    EXPECT_TRUE(refunds.GetRefundedItemsLevelDown(pistol).empty()) << "level 1";
}

TEST_F(EquipmentRefundTest, AShortCostTableRepeatsItsLastEntry) {
    UpgradeCosts& costs = configs.service.RemoteGameConfig().upgradeBalance.upgradeCosts;
    costs.cashCost = {100, 200, 300};
    costs.scrapCost = {1, 2, 3};
    // Level 6 stands for five paid upgrades. The table prices the first three, and the last two
    // reuse 300 coins and 3 scrap, giving 1200 and 12.
    Equipment& pistol = Give("pistol", kPistol, kCommon, 6);
    refunds.LevelDownRefund(pistol);
    EXPECT_EQ(Held(kCoins), 100 + 200 + 300 + 300 + 300);
    EXPECT_EQ(Held(kWeaponScrap), 1 + 2 + 3 + 3 + 3);
}

TEST_F(EquipmentRefundTest, ADowngradeGivesOneTokenPerIngredientOfTheMergesBelowTheGrade) {
    SetRules({GradeUpRule({ItemQuality::Powerful, Grade::GradeI}, 2),
              GradeUpRule({ItemQuality::Epic, Grade::GradeI}, 4),
              GradeUpRule({ItemQuality::Powerful, Grade::GradeII}, 3),
              GradeUpRule({ItemQuality::Powerful, Grade::GradeIII}, 6)});
    Equipment& pistol = Give("pistol", kPistol, kPowerfulIII, 3);
    journal.clear();
    EXPECT_THAT(Lines(refunds.GetRefundedItemsDowngrade(pistol)),
                ElementsAre("pistol x1 L1 G0", "material_scrap_weapon x5 L0 G0",
                            "currency_coins x1250 L0 G0", "token_weapon_powerful x5 L0 G0"));

    refunds.DowngradeRefund(pistol);
    EXPECT_EQ(pistol.UniqueId(), "pistol");
    EXPECT_EQ(pistol.configId, kPistol);
    EXPECT_EQ(pistol.Quality(), (QualityGrade{ItemQuality::Powerful, Grade::GradeI}));
    EXPECT_EQ(pistol.Level(), 1);
    ASSERT_NE(pistol.Token, nullptr);
    EXPECT_EQ(pistol.Token->key, kWeaponToken);
    EXPECT_THAT(journal, ElementsAre("add 1250 currency_coins downgrade_refund",
                                     "add 5 material_scrap_weapon downgrade_refund",
                                     "add 5 token_weapon_powerful downgrade_refund",
                                     "sent downgrade", "refunded 1"));
    ASSERT_EQ(analytics.downgrades.size(), 1U);
    EXPECT_EQ(analytics.downgrades.front().UpgradeLevelBeforeAction, 3);
    EXPECT_EQ(analytics.downgrades.front().RefundTokenCount, 5);
}

TEST_F(EquipmentRefundTest, AnythingButAnOwnedPieceIsRefusedWithNothingChanged) {
    std::optional<Equipment> stray = factory.CreateEquipment(kPistol, kPowerfulIII, 5, "stray");
    Resource coins(configs.service.GetResourceBaseConfig(kCoins), 10);
    Equipment& tokenless = Give("tokenless", kPistol, kPowerfulIII, 5);
    tokenless.Token = nullptr;
    journal.clear();

    refunds.LevelDownRefund(*stray);
    refunds.DowngradeRefund(*stray);
    refunds.LevelDownRefund(coins);
    EXPECT_TRUE(refunds.GetRefundedItemsLevelDown(coins).empty());
    // This piece is held and has level 5 upgrades to pay back, but a downgrade that can't pay its
    // tokens must not pay or lower anything else either.
    refunds.DowngradeRefund(tokenless);
    EXPECT_EQ(stray->Level(), 5);
    EXPECT_EQ(tokenless.Level(), 5);
    EXPECT_EQ(tokenless.Quality(), kPowerfulIII);
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(log.Contains("stray is no owned piece of equipment"));
    EXPECT_TRUE(log.Contains("is owed tokens but has no token"));
}

TEST_F(EquipmentRefundTest, TheTextsAreTheSingleRefundsKeysAndEmptyForAnyOtherType) {
    struct Case {
        RefundTypeId type;
        std::string header;
        std::string description;
        std::string submit;
    };
    // Merge has no texts here, and 7 shows the same for a value without a name; the log prints the
    // first by name and the second as a number.
    const std::vector<Case> cases = {
        {RefundTypeId::LevelDown, "LEVEL_DOWN_EQUIPMENT", "LEVEL_DOWN_DESCRIPTION", "LEVEL_DOWN"},
        {RefundTypeId::Downgrade, "DOWNGRADE_EQUIPMENT", "DOWNGRADE_DESCRIPTION", "DOWNGRADE"},
        {RefundTypeId::Merge, "", "", ""},
        {static_cast<RefundTypeId>(7), "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refunds.GetHeader(c.type), c.header);
        EXPECT_EQ(refunds.GetDescription(c.type), c.description);
        EXPECT_EQ(refunds.GetSubmit(c.type), c.submit);
    }
    EXPECT_TRUE(log.Contains("Can't find refund header for Merge"));
    EXPECT_TRUE(log.Contains("Can't find refund description for Merge"));
    EXPECT_TRUE(log.Contains("Can't find refund submit for 7"));
}

}  // namespace
}  // namespace game

/*
 * Runs upgrades on pistols with a measured stock of coins and scrap, then compares the answer, the
 * level and what is left. Stocks often equal a price exactly or miss it narrowly, so a wrong price
 * shows up as a leftover or a refusal. A success is followed through to spending, analytics and
 * events, while a refusal must leave level and stock as they were. Unless a test replaces the
 * tables, the steps from level 1 to 5 cost 500, 750, 1000 and 1250 coins and 2, 3, 4 and 5 scrap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/equipment/CraftingRig.h"

namespace game {
namespace {

using namespace crafting_test;
using ::testing::ElementsAre;

class EquipmentUpgradeTest : public ::testing::Test, protected crafting_test::CraftingRig {
protected:
    // What TryUpgrade answered, and the levels and stock after it.
    struct Outcome {
        bool upgraded = false;
        // Starts as a value other than success, so a result that is left unwritten can't pass as
        // Upgraded.
        UpgradeResult result = UpgradeResult::Error;
        int level = 0;
        int coins = 0;
        int scrap = 0;
    };
    Outcome Upgrade(Equipment& piece, bool maxUpgrade) {
        Outcome outcome;
        outcome.upgraded = upgrade.TryUpgrade(piece, maxUpgrade, outcome.result);
        outcome.level = piece.Level();
        outcome.coins = Held(kCoins);
        outcome.scrap = Held(kWeaponScrap);
        return outcome;
    }
};

TEST_F(EquipmentUpgradeTest, APieceSavedAtLevelZeroIsPricedAsLevelOneAndBecomesLevelTwo) {
    Equipment& pistol = Give("pistol", kPistol, kCommon, 0);
    Give(kCoins, 500);
    Give(kWeaponScrap, 2);
    std::vector<std::string> raised;
    // The handler notes the level at the moment of the event, so the later check also proves that
    // the level is already raised when listeners run.
    const engine::ScopedSubscription watching(upgrade.OnEquipmentUpgrade(), [&](Equipment& piece) {
        raised.push_back(piece.UniqueId() + " at " + std::to_string(piece.Level()));
    });
    journal.clear();

    // The stock is the price of level 1 to 2, so ending with none of either shows that level 0 was
    // charged as level 1, and only once.
    const Outcome outcome = Upgrade(pistol, false);
    EXPECT_TRUE(outcome.upgraded);
    EXPECT_EQ(outcome.result, UpgradeResult::Upgraded);
    EXPECT_EQ(outcome.level, 2);
    EXPECT_EQ(outcome.coins, 0);
    EXPECT_EQ(outcome.scrap, 0);
    EXPECT_EQ(Record().inventoryItems.front().upgradeLevel, 2) << "the saved level";
    EXPECT_THAT(raised, ElementsAre("pistol at 2"));
    EXPECT_THAT(journal, ElementsAre("spend 500 currency_coins", "spend 2 material_scrap_weapon",
                                     "sent upgrade", "trigger 12 1"));
}

TEST_F(EquipmentUpgradeTest, AMaxUpgradeBuysEveryAffordableLevelAndReportsTheSums) {
    Equipment& pistol = Give("pistol", kPistol, kCommon, 1);
    Give(kCoins, 2250 + 1199);  // levels 2, 3 and 4, not 5 (1250 coins)
    Give(kWeaponScrap, 9 + 4);
    std::vector<std::string> spends;
    const auto note = [&](Resource& resource, int, int change, std::string_view source) {
        spends.push_back(resource.Key() + " " + std::to_string(change) + " " + std::string(source));
    };
    // Subscribed after the stock is given, so only spending is noted. The change is negative for a
    // spend, and one line per resource means the three levels are paid as one sum.
    const engine::ScopedSubscription coins(inventory.GetResource(kCoins)->OnAmountChanged, note);
    const engine::ScopedSubscription scrap(inventory.GetResource(kWeaponScrap)->OnAmountChanged,
                                           note);

    // The run pays 500 + 750 + 1000 coins and 2 + 3 + 4 scrap. Level 5 would need 1250 and 5, but
    // 1199 and 4 are left, so it ends at level 4.
    const Outcome outcome = Upgrade(pistol, true);
    EXPECT_EQ(outcome.result, UpgradeResult::Upgraded);
    EXPECT_EQ(outcome.level, 4);
    EXPECT_EQ(outcome.coins, 1199);
    EXPECT_EQ(outcome.scrap, 4);
    EXPECT_THAT(spends, ElementsAre("currency_coins -2250 equipment_maxup",
                                    "material_scrap_weapon -9 equipment_maxup"));
    ASSERT_EQ(analytics.upgrades.size(), 1U);
    const EquipmentUpgradeData& sent = analytics.upgrades.front();
    EXPECT_EQ(sent.RequiredCoins, 2250);
    EXPECT_EQ(sent.RequiredScrap, 9);
    EXPECT_TRUE(sent.IsMaxUp);
    EXPECT_EQ(sent.Equipment, &pistol);
    EXPECT_EQ(sent.SoftCurrency->Amount(), 1199);
    EXPECT_EQ(sent.Scrap->Amount(), 4);
    // With not even one more level affordable, a max upgrade answers with a shortage instead of a
    // success that gained nothing.
    EXPECT_EQ(upgrade.UpgradeEquipment(pistol, true).first, UpgradeResult::NotEnoughResources);

    // One level below the maximum gains that one level.
    pistol.SetUpgradeLevel(9);
    Give(kCoins, 10000);
    Give(kWeaponScrap, 100);
    // The second value of the pair counts the levels gained; the Common maximum of 10 ends the run
    // here.
    EXPECT_EQ(upgrade.UpgradeEquipment(pistol, true), std::pair(UpgradeResult::Upgraded, 1));
    EXPECT_EQ(pistol.Level(), 10);
}

TEST_F(EquipmentUpgradeTest, AShortageOrTheTopLevelSpendsNothing) {
    struct Case {
        const char* name;
        int level;
        int coins;
        int scrap;
        bool maxUpgrade;
        UpgradeResult result;
    };
    // Either resource alone can block: level 1 asks for 500 coins and 2 scrap, so 499 coins or 1
    // scrap is one short. A piece at 14 keeps that level and is not cut back to 10.
    const std::vector<Case> cases = {
        {"enough coins, too little scrap", 1, 5000, 1, false, UpgradeResult::NotEnoughResources},
        {"the same as a max upgrade", 1, 5000, 1, true, UpgradeResult::NotEnoughResources},
        {"too few coins", 1, 499, 50, false, UpgradeResult::NotEnoughResources},
        {"at the Common maximum", 10, 50000, 500, false, UpgradeResult::MaxUpgradeLevelReached},
        {"above it after a balance change", 14, 50000, 500, true,
         UpgradeResult::MaxUpgradeLevelReached},
    };
    for (const Case& c : cases) {
        // A new rig per case keeps stock from adding up across the loop.
        CraftingRig rig;
        Equipment& pistol = rig.Give("pistol", kPistol, kCommon, c.level);
        rig.Give(kCoins, c.coins);
        rig.Give(kWeaponScrap, c.scrap);
        // Preset to the one value no case expects, so an unwritten result is caught.
        UpgradeResult result = UpgradeResult::Upgraded;
        EXPECT_FALSE(rig.upgrade.TryUpgrade(pistol, c.maxUpgrade, result)) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(pistol.Level(), c.level) << c.name;
        EXPECT_EQ(rig.Held(kCoins), c.coins) << c.name;
        EXPECT_EQ(rig.Held(kWeaponScrap), c.scrap) << c.name;
        EXPECT_EQ(rig.challenges.raised, 0) << c.name;
        EXPECT_FALSE(rig.upgrade.IsUpgradeAvailable(pistol)) << c.name;
    }
}

TEST_F(EquipmentUpgradeTest, LevelsPastTheTablesCostTheLastEntry) {
    UpgradeCosts& costs = configs.service.RemoteGameConfig().upgradeBalance.upgradeCosts;
    costs.cashCost = {100, 200, 300};
    costs.scrapCost = {1, 2, 3};
    // The step from 6 to 7 lies beyond the three entries and costs 300 and 3, exactly the stock
    // given.
    Equipment& pistol = Give("pistol", kPistol, kCommon, 6);
    Give(kCoins, 300);
    Give(kWeaponScrap, 3);
    EXPECT_EQ(Upgrade(pistol, false).result, UpgradeResult::Upgraded);
    EXPECT_EQ(Held(kCoins), 0);
    EXPECT_EQ(Held(kWeaponScrap), 0);
}

TEST_F(EquipmentUpgradeTest, AStaleCopyUpgradesTheHeldPieceFromItsHeldLevel) {
    Equipment& pistol = Give("pistol", kPistol, kCommon, 3);
    Equipment copy = pistol;
    // The copy claims level 1, whose next step costs 500 and 2. Spending all 1000 coins shows that
    // the held level 3 set the price, and the copy ends at 4 too because the new level is written
    // back to it.
    copy.SetUpgradeLevel(1);
    Give(kCoins, 1000);
    Give(kWeaponScrap, 4);
    UpgradeResult result = UpgradeResult::Error;
    EXPECT_TRUE(upgrade.TryUpgrade(copy, false, result));
    EXPECT_EQ(Piece("pistol").Level(), 4) << "level 3 to 4 costs 1000 coins and 4 scrap";
    EXPECT_EQ(copy.Level(), 4);
    EXPECT_EQ(Held(kCoins), 0);
}

TEST_F(EquipmentUpgradeTest, APieceTheInventoryDoesNotHoldIsAnError) {
    std::optional<Equipment> stray = factory.CreateEquipment(kPistol, kCommon, 1, "stray");
    // The stock is ample, so the refusal comes from the piece not being held, and it is reported
    // as Error, not as a shortage.
    Give(kCoins, 5000);
    Give(kWeaponScrap, 50);
    UpgradeResult result = UpgradeResult::Upgraded;
    EXPECT_FALSE(upgrade.TryUpgrade(*stray, false, result));
    EXPECT_EQ(result, UpgradeResult::Error);
    EXPECT_EQ(stray->Level(), 1);
    EXPECT_EQ(Held(kCoins), 5000);
    EXPECT_EQ(challenges.raised, 0);
}

TEST_F(EquipmentUpgradeTest, AvailabilityNeedsTheNextLevelPaidForAndForWornPiecesAWornOne) {
    Give("pistol", kPistol, kCommon, 1);
    Give("spare", kPistol, kCommon, 3);
    // Both references are fetched after the second Give, so neither spans an addition to the
    // inventory.
    Equipment& pistol = Piece("pistol");
    Equipment& shotgun = Piece("spare");
    Give(kCoins, 500);
    Give(kWeaponScrap, 2);
    EXPECT_TRUE(upgrade.IsUpgradeAvailable(pistol));
    EXPECT_FALSE(upgrade.IsUpgradeAvailable(shotgun)) << "level 3 to 4 costs 1000 and 4";
    EXPECT_TRUE(upgrade.AnyUpgradeAvailable({&shotgun, &pistol}));
    EXPECT_FALSE(upgrade.AnyEquippedUpgradeAvailable({&shotgun, &pistol}));
    Wear(pistol);
    EXPECT_TRUE(upgrade.AnyEquippedUpgradeAvailable({&shotgun, &pistol}));
    // Wearing the spare takes the pistol off. The affordable pistol then no longer counts, and the
    // worn piece needs 1000 coins and 4 scrap, which are not there.
    Wear(shotgun);
    EXPECT_FALSE(upgrade.AnyEquippedUpgradeAvailable({&shotgun, &pistol}));
}

TEST_F(EquipmentUpgradeTest, AKindWithoutScrapMaterialIsRefusedWithNothingSpent) {
    auto& resources = const_cast<DatabaseConfig&>(*configs.service.Database()).resourcesConfigs;
    // Leaves the pistol's kind without a scrap resource. The predicate tests the pointer before
    // reading the key, so null entries are kept.
    std::erase_if(resources, [](const auto& config) {
        return config.Get() != nullptr && config.Get()->key == kWeaponScrap;
    });
    Equipment& pistol = Give("pistol", kPistol, kCommon, 1);
    Give(kCoins, 5000);
    journal.clear();
    UpgradeResult result = UpgradeResult::Upgraded;
    // There are coins enough, so the missing scrap must be noticed before any of them are spent.
    EXPECT_FALSE(upgrade.TryUpgrade(pistol, false, result));
    EXPECT_EQ(result, UpgradeResult::Error);
    EXPECT_EQ(pistol.Level(), 1);
    EXPECT_EQ(Held(kCoins), 5000);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("no coins or scrap to pay for"));
}

}  // namespace
}  // namespace game

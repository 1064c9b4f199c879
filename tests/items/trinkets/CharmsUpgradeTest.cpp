/*
 * Tests charm levelling against the shipped numbers: the bonus shown now and next, totals by stat,
 * prices, refusals and the order of effects of a successful upgrade. The fixture starts a rig,
 * tests write charm levels straight into the held record, and then ask the upgrade service or the
 * calculator. Those two share that record, so a level set by hand shows up in the next query
 * without an upgrade.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/items/trinkets/TrinketsRig.h"

namespace trinkets_test {
namespace {

// Shipped charm stats: Compass 0 ATK, Rope 0 ATK, Medkit 1 Armor and ItemFind, Bottle 2 ItemFind.
class CharmsUpgrade : public ::testing::Test, protected TrinketsRig {
protected:
    CharmsUpgrade() { Start(); }
    // Returns the live entry, so assigning its level changes what the services compute; index runs
    // from 0 to 2.
    CharmData& Charm(TrinketType type, int index) {
        return Trinket(type).charms[static_cast<std::size_t>(index)];
    }
};

TEST_F(CharmsUpgrade, ACharmShowsItsBonusNowAndAtTheNextLevel) {
    const std::vector<TrinketBonus> bonuses = charmsUpgrade.GetCharmBonus(TrinketType::Compass, 0);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0].typeId, PlayerStatTypeId::ATK);
    EXPECT_EQ(ToSymbol(bonuses[0].currentValue), "0");
    EXPECT_EQ(ToSymbol(bonuses[0].nextValue), "1%");
    // Medkit's second charm gives 5 Armor and 10 ItemFind a level: level 4 shows 20 Armor now, and
    // level 5 would show 50 ItemFind.
    Charm(TrinketType::Medkit, 1).level = 4;
    const std::vector<TrinketBonus> medkit = charmsUpgrade.GetCharmBonus(TrinketType::Medkit, 1);
    ASSERT_EQ(medkit.size(), 2u);
    EXPECT_EQ(ToSymbol(medkit[0].currentValue), "20") << "Armor";
    EXPECT_EQ(ToSymbol(medkit[1].nextValue), "50") << "ItemFind";
    // Level 20 is the last, so there is no next value to show and it reads as zero.
    EXPECT_EQ(charmsCalculator.CalculateUpgradeBonus(PlayerStatTypeId::ATK, 20).nextValue,
              Bonus::Zero);
    EXPECT_EQ(
        charmsCalculator.CalculateUpgradeBonus(PlayerStatTypeId::MovementSpeed, 3).currentValue,
        Bonus::Zero);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown bonus type: MovementSpeed"));
}

TEST_F(CharmsUpgrade, TotalsSumEveryCharmByStatAndModifier) {
    Charm(TrinketType::Compass, 0).level = 3;
    Charm(TrinketType::Rope, 0).level = 5;
    // ATK charms give 1% a level, so levels 3 and 5 total 8; asking for the Add modifier finds
    // nothing because the modifier must match too.
    EXPECT_FLOAT_EQ(
        charmsCalculator.CalculateTotalBonus(PlayerStatTypeId::ATK, Modifier::Percentage), 8.0f);
    EXPECT_FLOAT_EQ(charmsCalculator.CalculateTotalBonus(PlayerStatTypeId::ATK, Modifier::Add),
                    0.0f);
    Charm(TrinketType::Medkit, 1).level = 4;
    EXPECT_FLOAT_EQ(charmsCalculator.GetCharmBonus(PlayerStatTypeId::ItemFind), 40.0f);
    EXPECT_FLOAT_EQ(charmsCalculator.GetCharmBonus(PlayerStatTypeId::Armor), 20.0f);
    EXPECT_FLOAT_EQ(charmsCalculator.GetCharmBonus(PlayerStatTypeId::HP), 0.0f);
    configs.remote.config.combatBalance.cpPerAtk = 3;
    // Going from 4% to 5% adds 1% of 1000 attack, which is 10, and at 3 combat power per attack
    // that makes 30.
    const TrinketBonus fourToFive(PlayerStatTypeId::ATK,
                                  {{4.0f, Modifier::Percentage}, {5.0f, Modifier::Percentage}});
    EXPECT_EQ(charmsCalculator.CalculateAttackIncreaseCombatPowerDifference(1000, fourToFive), 30);
}

TEST_F(CharmsUpgrade, TheFlatTotalsAreCurrentForTheEventAndAfterTheRecordIsReplaced) {
    EXPECT_FLOAT_EQ(charmsCalculator.GetCharmBonus(PlayerStatTypeId::ItemFind), 0.0f);
    Give("CharmBook", 5);
    Give("CharmPowder", 3);
    // -1 cannot be mistaken for a total, so a callback that did not run would be noticed.
    float seenByEvent = -1.0f;
    charmsUpgrade.OnCharmUpgraded().Subscribe([&](const CharmUpgradeData& data) {
        EXPECT_EQ(data.CharmIndex, 2);
        EXPECT_EQ(data.CharmLevel, 1);
        // Subscribers must find the total already raised: level 1 at 10 per level reads as 10.
        seenByEvent = charmsCalculator.GetCharmBonus(PlayerStatTypeId::ItemFind);
        journal.push_back("upgraded");
    });
    CharmUpgradeResult result;
    ASSERT_TRUE(charmsUpgrade.TryUpgrade(TrinketType::Bottle, 2, result));
    EXPECT_EQ(result.level, 1);
    EXPECT_FLOAT_EQ(seenByEvent, 10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"upgraded", "player state", "charm upgraded"}));
    const CharmUpgradeAnalyticsData expected{
        "Bottle", 2, 1, {{"CharmBook", 5}, {"CharmPowder", 3}}};
    EXPECT_EQ(analytics.charms.at(0), expected);
    EXPECT_EQ(Held("CharmBook"), 0);

    // A cloud download puts another record in place of the held one.
    auto downloaded = std::make_shared<InventorySaveData>(Record());
    downloaded->trinkets[3].charms[2].level = 6;
    // Swapping the pointer bypasses the upgrade service, so the total has to follow the record
    // itself: 6 levels at 10 make 60.
    saves.records[&InventorySaveData::Type()] = downloaded;
    EXPECT_FLOAT_EQ(charmsCalculator.GetCharmBonus(PlayerStatTypeId::ItemFind), 60.0f);
}

TEST_F(CharmsUpgrade, PricesAndRefusals) {
    Charm(TrinketType::Snack, 1).level = 19;
    const auto price = charmsUpgrade.GetCharmPrice(TrinketType::Snack, 1);
    ASSERT_TRUE(price);
    ASSERT_EQ(price->resourcePacks.size(), 2u);
    EXPECT_EQ(price->resourcePacks[0].resource.Key(), "CharmBook");
    EXPECT_EQ(price->resourcePacks[0].amount, 1720);
    EXPECT_EQ(price->resourcePacks[1].resource.Key(), "CharmPowder");
    EXPECT_EQ(price->resourcePacks[1].amount, 860);
    Charm(TrinketType::Snack, 1).level = 20;
    EXPECT_TRUE(charmsUpgrade.IsMaxLevel(TrinketType::Snack, 1));
    EXPECT_FALSE(charmsUpgrade.CanBeUpgraded(TrinketType::Snack, 1));

    Give("CharmBook", 5);
    // A first level costs 5 books and 3 powder; one powder short, the refusal reports the full
    // price of 3 and not the missing 1.
    Give("CharmPowder", 2);
    CharmUpgradeResult result;
    EXPECT_FALSE(charmsUpgrade.TryUpgrade(TrinketType::Rope, 0, result));
    EXPECT_EQ(result.resourceKey, "CharmPowder");
    EXPECT_FLOAT_EQ(result.amount, 3.0f);
    EXPECT_FALSE(charmsUpgrade.TryUpgrade(TrinketType::Snack, 1, result)) << "at the maximum";
    EXPECT_FALSE(charmsUpgrade.TryUpgrade(TrinketType::Rope, 3, result)) << "no fourth charm";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Charm index 3 of trinket Rope is outside"));
    EXPECT_FALSE(charmsUpgrade.IsAnyCharmCanBeUpgraded());
    EXPECT_EQ(Held("CharmBook"), 5);
    EXPECT_EQ(Held("CharmPowder"), 2);
    EXPECT_TRUE(analytics.charms.empty());
}

// The shipped data without the Snack's configuration.
TEST(CharmsWithoutConfiguration, ATrinketWithoutConfigurationIsLoggedAndItsCharmsAddNothing) {
    config_test::DataCopy data;
    // The edit has to precede the rig, whose constructor loads the configuration.
    data.Edit("configs/AssetCollectionConfig.json", ",\n        \"Trinket Snack\"", "");
    TrinketsRig rig(data.Root());
    rig.Start();
    rig.Trinket(TrinketType::Snack).charms[0].level = 5;
    rig.Trinket(TrinketType::Bottle).charms[0].level = 2;
    // The total of 2 comes from Bottle's level 2 alone; Snack's level 5 is skipped without
    // stopping the sum.
    EXPECT_FLOAT_EQ(
        rig.charmsCalculator.CalculateTotalBonus(PlayerStatTypeId::HP, Modifier::Percentage), 2.0f);
    EXPECT_TRUE(
        rig.log.Contains(engine::LogLevel::Error, "TrinketConfig for type Snack not found!"));
    EXPECT_TRUE(rig.charmsUpgrade.GetCharmBonus(TrinketType::Snack, 0).empty());
}

}  // namespace
}  // namespace trinkets_test

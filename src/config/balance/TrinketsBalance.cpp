/*
 * Builds the default price and bonus rows of trinkets and charms, looks them up and registers
 * everything with the schema. The constructor expands two compact tables into four vectors, taking
 * the rarity or level of each row from its position. The lookups then go by the stored rarity or
 * level and not by position, so the vectors may gain rows or change order afterwards.
 */
#include "config/balance/TrinketsBalance.h"

#include <array>

#include "config/balance/BalanceMath.h"
#include "engine/schema/MemberField.h"

namespace game {

namespace {

// One table row feeds two records: the first three numbers go to TrinketCost and the last two to
// balance::TrinketBonus. In the rows below health is twice the attack.
struct TrinketRow {
    int ammo, battery, dogTag, attack, health;
};

// One row per rarity from Green upwards.
constexpr std::array<TrinketRow, 26> kTrinketRows{{
    {100, 1, 0, 25, 50},
    {200, 2, 0, 50, 100},
    {400, 4, 0, 100, 200},
    {600, 6, 0, 175, 350},
    {1000, 10, 0, 275, 550},
    {0, 0, 20, 400, 800},
    {2000, 20, 30, 550, 1100},
    {3000, 30, 40, 725, 1450},
    {4000, 40, 50, 925, 1850},
    {5000, 50, 60, 1150, 2300},
    {6000, 60, 80, 1400, 2800},
    {8000, 80, 120, 1675, 3350},
    {10000, 100, 150, 1975, 3950},
    {12000, 120, 180, 2300, 4600},
    {15000, 150, 220, 2650, 5300},
    {18000, 180, 260, 3025, 6050},
    {21000, 210, 300, 3425, 6850},
    {24000, 240, 340, 3850, 7700},
    {28000, 280, 400, 4300, 8600},
    {32000, 320, 450, 4775, 9550},
    {36000, 360, 500, 5275, 10550},
    {40000, 400, 550, 5800, 11600},
    {50000, 500, 600, 6350, 12700},
    {55000, 550, 650, 6925, 13850},
    {60000, 600, 700, 7525, 15050},
    {65000, 650, 750, 8150, 16300},
}};

// CharmBook and CharmPowder per level from 1.
constexpr std::array<std::array<int, 2>, 20> kCharmCosts{{
    {5, 3},     {10, 5},     {20, 10},    {40, 20},    {70, 35},    {110, 55},   {160, 80},
    {220, 110}, {290, 145},  {370, 185},  {460, 230},  {560, 280},  {670, 335},  {790, 395},
    {920, 460}, {1060, 530}, {1210, 605}, {1370, 685}, {1540, 770}, {1720, 860},
}};

}  // namespace

TrinketsBalance::TrinketsBalance() {
    for (std::size_t i = 0; i < kTrinketRows.size(); ++i) {
        // Index 0 is Green, which has the value 1, because None takes 0 and has no row. Index 5
        // becomes Blue_3, the one step that costs only 20 dog tags. Inserting a row in the middle
        // would shift every rarity after it.
        const auto rarity = static_cast<TrinketsRarity>(i + 1);
        const TrinketRow& row = kTrinketRows[i];
        trinketCosts.push_back({rarity, row.ammo, row.battery, row.dogTag});
        trinketBonuses.push_back({rarity, row.attack, row.health});
    }
    // Levels count from 1, hence the - 1 for the index: level 3 reads {20, 10}, that is 20
    // CharmBook and 10 CharmPowder. The table's length sets how many rows are made, not
    // maxCharmLevel.
    for (int level = 1; level <= static_cast<int>(kCharmCosts.size()); ++level) {
        const auto& cost = kCharmCosts[level - 1];
        charmCosts.push_back({level, cost[0], cost[1]});
        const auto l = static_cast<float>(level);
        // Charm bonuses follow from the level alone. Level 3 gives 3 percent attack and health, 30
        // item find, 6 critical rate and 15 armor.
        charmBonuses.push_back({level, l, l, 10.0f * l, 2.0f * l, 5.0f * l});
    }
}

// With the default rows None gives null, so callers must check before reading a price. The pointer
// refers to an element of trinketCosts and doesn't survive a change that moves the vector's
// elements.
const TrinketCost* TrinketsBalance::GetTrinketCost(TrinketsRarity rarity) const {
    return balance::FindFirst(trinketCosts, rarity, [](const TrinketCost& r) { return r.rarity; });
}

const balance::TrinketBonus* TrinketsBalance::GetTrinketBonus(TrinketsRarity rarity) const {
    return balance::FindFirst(trinketBonuses, rarity,
                              [](const balance::TrinketBonus& r) { return r.rarity; });
}

// The level isn't clamped: with the default rows, 0 and 21 both give null. maxCharmLevel isn't
// consulted, so raising it alone adds no prices or bonuses.
const CharmCost* TrinketsBalance::GetCharmCost(int charmLevel) const {
    return balance::FindFirst(charmCosts, charmLevel, [](const CharmCost& r) { return r.level; });
}

const CharmBonus* TrinketsBalance::GetCharmBonus(int charmLevel) const {
    return balance::FindFirst(charmBonuses, charmLevel,
                              [](const CharmBonus& r) { return r.level; });
}

void TrinketCost::Describe(engine::Schema<TrinketCost>& schema) {
    CONFIG_MEMBER(schema, TrinketCost, rarity);
    CONFIG_MEMBER(schema, TrinketCost, cost_01);
    CONFIG_MEMBER(schema, TrinketCost, cost_02);
    CONFIG_MEMBER(schema, TrinketCost, cost_03);
}

// Qualified because this TrinketBonus lives in the nested balance namespace.
void balance::TrinketBonus::Describe(engine::Schema<balance::TrinketBonus>& schema) {
    CONFIG_MEMBER(schema, balance::TrinketBonus, rarity);
    CONFIG_MEMBER(schema, balance::TrinketBonus, attackBonus);
    CONFIG_MEMBER(schema, balance::TrinketBonus, healthBonus);
}

void CharmCost::Describe(engine::Schema<CharmCost>& schema) {
    CONFIG_MEMBER(schema, CharmCost, level);
    CONFIG_MEMBER(schema, CharmCost, cost_01);
    CONFIG_MEMBER(schema, CharmCost, cost_02);
}

void CharmBonus::Describe(engine::Schema<CharmBonus>& schema) {
    CONFIG_MEMBER(schema, CharmBonus, level);
    CONFIG_MEMBER(schema, CharmBonus, attackBonus);
    CONFIG_MEMBER(schema, CharmBonus, healthBonus);
    CONFIG_MEMBER(schema, CharmBonus, itemFindBonus);
    CONFIG_MEMBER(schema, CharmBonus, criticalRateBonus);
    CONFIG_MEMBER(schema, CharmBonus, armorBonus);
}

void TrinketsBalance::Describe(engine::Schema<TrinketsBalance>& schema) {
    CONFIG_MEMBER(schema, TrinketsBalance, showOffersOnlyIfTrinketsUnlocked);
    CONFIG_MEMBER(schema, TrinketsBalance, premiumOfferUnlocksAtLevel);
    CONFIG_MEMBER(schema, TrinketsBalance, maxCharmLevel);
    CONFIG_MEMBER(schema, TrinketsBalance, trinketFirstTimeRewards);
    CONFIG_MEMBER(schema, TrinketsBalance, charmFirstTimeRewards);
    // The constructor has already filled these four vectors, so a default-constructed balance
    // holds 26 trinket rows and 20 charm rows in each of its pairs.
    CONFIG_MEMBER(schema, TrinketsBalance, trinketCosts);
    CONFIG_MEMBER(schema, TrinketsBalance, trinketBonuses);
    CONFIG_MEMBER(schema, TrinketsBalance, charmCosts);
    CONFIG_MEMBER(schema, TrinketsBalance, charmBonuses);
}

}  // namespace game

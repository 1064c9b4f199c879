#pragma once

#include "config/balance/TrinketsRarity.h"
#include "engine/schema/Schema.h"

namespace game {

// Price of upgrading a trinket to this rarity from the one below: amounts of "Ammo",
// "Battery" and "DogTag", in that order.
struct TrinketCost {
    TrinketsRarity rarity = TrinketsRarity::None;
    int cost_01 = 0;
    int cost_02 = 0;
    int cost_03 = 0;

    static void Describe(engine::Schema<TrinketCost>& schema);
};

namespace balance {

// Flat attack or health added by a trinket of this rarity. Apart from the items' display
// `TrinketBonus`, hence its own namespace.
struct TrinketBonus {
    TrinketsRarity rarity = TrinketsRarity::None;
    int attackBonus = 0;
    int healthBonus = 0;

    static void Describe(engine::Schema<TrinketBonus>& schema);
};

}  // namespace balance

// Price of upgrading a charm to this level from the one below: amounts of "CharmBook" and
// "CharmPowder".
struct CharmCost {
    int level = 0;
    int cost_01 = 0;
    int cost_02 = 0;

    static void Describe(engine::Schema<CharmCost>& schema);
};

// A charm's bonuses at a level: attack and health in percent, the rest flat.
struct CharmBonus {
    int level = 0;
    float attackBonus = 0.0f;
    float healthBonus = 0.0f;
    float itemFindBonus = 0.0f;
    float criticalRateBonus = 0.0f;
    float armorBonus = 0.0f;

    static void Describe(engine::Schema<CharmBonus>& schema);
};

}  // namespace game

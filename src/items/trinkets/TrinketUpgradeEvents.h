#pragma once

#include "config/records/TrinketConfig.h"
#include "items/trinkets/ResourcePrice.h"
#include "persistence/records/ItemRecords.h"

namespace game {

// A trinket upgrade: the live saved entry, already at its new rarity, and what was paid.
class TrinketUpgradeData {
public:
    TrinketUpgradeData(TrinketData& trinket, trinkets::ResourcePrice price)
        : Trinket(trinket), TrinketPrice(std::move(price)) {}

    TrinketData& Trinket;
    trinkets::ResourcePrice TrinketPrice;
};

// A charm upgrade: its trinket, slot and new level, and what was paid.
class CharmUpgradeData {
public:
    CharmUpgradeData(TrinketType type, trinkets::ResourcePrice price, int index, int level)
        : Type(type), CharmPrice(std::move(price)), CharmIndex(index), CharmLevel(level) {}

    TrinketType Type;
    trinkets::ResourcePrice CharmPrice;
    int CharmIndex;
    int CharmLevel;
};

}  // namespace game

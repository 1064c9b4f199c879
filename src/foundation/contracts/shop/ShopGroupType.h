#pragma once

namespace game {

// The shop's groups, as the shop record stores them and other screens open the shop on them.
enum class ShopGroupType : int {
    NoAds = 0,
    SpecialOffers = 1,
    DailyOffers = 2,
    RGradeCrates = 3,
    ExpeditionPacks = 4,
    SupplyCrates = 5,
    WeeklyOffers = 6,
    SoftCurrency = 7,
    HardCurrency = 8,
    EnhancerPacks = 9,
};

}  // namespace game

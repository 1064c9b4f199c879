#pragma once

#include <optional>
#include <string_view>

#include "config/balance/QualityGrade.h"
#include "config/balance/UpgradeBalance.h"
#include "items/equipment/IRefundStrategy.h"

namespace game {

class IAnalyticsService;
class IConfigsService;
class IEquipmentFactory;
class IInventory;
class Resource;
struct Equipment;

// What the level-down and the downgrade share: the piece they act on, the price of its
// upgrades from level 1 and the stocks they pay back into.
class SinglePieceRefund : public IRefundStrategy {
public:
    SinglePieceRefund(IItem& item, IInventory& inventoryService,
                      IEquipmentFactory& equipmentFactory, IConfigsService& configsService,
                      IAnalyticsService& analyticsService);

protected:
    struct Stocks {
        Resource* coins = nullptr;
        Resource* material = nullptr;
    };

    // The held piece the item names; null, logged with the refund's name, for anything that
    // is not an owned piece of equipment.
    game::Equipment* Equipment(std::string_view refund) const;
    // What the current cost tables charge from level 1 to the piece's level.
    UpgradePrice UpgradeCostSum(const game::Equipment& equipment) const;
    // None, logged, for a piece whose kind has no scrap material.
    std::optional<Stocks> StocksFor(const game::Equipment& equipment, std::string_view refund);
    // What a refund acts on, read before anything changes.
    struct Target {
        game::Equipment* equipment = nullptr;
        Stocks stocks;
        UpgradePrice upgrades;
        int levelBefore = 0;
    };
    // None, logged, when the item is no owned piece or its kind has no scrap material.
    std::optional<Target> RefundTarget(std::string_view refund);
    // A copy of the piece at level 1 and the given grade, then its scrap and coins.
    ItemList Preview(const game::Equipment& equipment, QualityGrade quality, UpgradePrice price);
    // The current player's equipment shows the new combat power.
    static void RecomputeCombatPower();

    IItem& item;
    IInventory& inventoryService;
    IEquipmentFactory& equipmentFactory;
    IConfigsService& configsService;
    IAnalyticsService& analyticsService;
};

}  // namespace game

/*
 * Previews and carries out the return of a piece to level 1 against the coins and scrap of its
 * upgrades. The preview only builds a list, while Refund changes the held piece and the stocks and
 * then reports it.
 */
#include "items/equipment/LevelDownRefundStrategy.h"

#include "foundation/contracts/platform/IAnalyticsService.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr const char* kName = "LevelDownRefund";
constexpr const char* kSource = "leveldown_refund";

}  // namespace

ItemList LevelDownRefundStrategy::GetRefundedItems() {
    const game::Equipment* equipment = Equipment(kName);
    if (equipment == nullptr || equipment->Level() == 1) {
        return {};
    }
    return Preview(*equipment, equipment->Quality(), UpgradeCostSum(*equipment));
}

bool LevelDownRefundStrategy::Refund() {
    // A refusal ends here, before the level or a stock is touched.
    const std::optional<Target> target = RefundTarget(kName);
    if (!target) {
        return false;
    }
    const auto& [equipment, stocks, price, levelBefore] = *target;
    equipment->SetUpgradeLevel(1);
    stocks.coins->Add(price.coins, kSource);
    stocks.material->Add(price.scrap, kSource);
    // Runs after the level is set, so the recomputation sees the piece at level 1.
    RecomputeCombatPower();
    // The piece now reads level 1, so the level it had before is passed separately.
    analyticsService.SendEquipmentLevelDown(
        {equipment, levelBefore, stocks.coins, stocks.material, price.coins, price.scrap});
    return true;
}

}  // namespace game

#include "items/equipment/DowngradeRefundStrategy.h"

#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr const char* kName = "DowngradeRefund";
constexpr const char* kSource = "downgrade_refund";

QualityGrade GradeIOf(const Equipment& equipment) {
    return {equipment.Quality().quality, Grade::GradeI};
}

}  // namespace

// The sum depends on the piece's current grade. Two matching rules whose mergeQualites hold 2 and
// 3 entries give 5.
int DowngradeRefundStrategy::GatherToken(const game::Equipment& equipment) const {
    int count = 0;
    for (const auto& rule : configsService.Database()->mergeRules) {
        const QualityGrade first = rule.Get()->firstItemQuality.quality;
        if (first.quality == equipment.Quality().quality &&
            first.grade < equipment.Quality().grade) {
            count += static_cast<int>(rule.Get()->mergeQualites.size());
        }
    }
    return count;
}

ItemList DowngradeRefundStrategy::GetRefundedItems() {
    const game::Equipment* equipment = Equipment(kName);
    if (equipment == nullptr || equipment->Quality().grade == Grade::GradeI) {
        return {};
    }
    ItemList items = Preview(*equipment, GradeIOf(*equipment), UpgradeCostSum(*equipment));
    // An empty preview stays empty: tokens are never listed alone.
    if (!items.empty() && equipment->Token != nullptr) {
        items.push_back(std::make_shared<Token>(equipment->Token, GatherToken(*equipment)));
    }
    return items;
}

bool DowngradeRefundStrategy::Refund() {
    const std::optional<Target> target = RefundTarget(kName);
    if (!target) {
        return false;
    }
    const auto& [equipment, stocks, price, levelBefore] = *target;
    // Counted before SetQuality lowers the grade that the count compares against.
    const int tokens = GatherToken(*equipment);
    Resource* token =
        equipment->Token != nullptr ? inventoryService.GetResource(equipment->Token->key) : nullptr;
    // Checked before the first change, so a refusal leaves piece and stocks as they were. With 0
    // tokens owed, a missing token does not stop the refund.
    if (token == nullptr && tokens > 0) {
        engine::log::Error(std::string(kName) + ": " + equipment->Config()->name +
                           " is owed tokens but has no token; nothing is refunded");
        return false;
    }
    equipment->SetUpgradeLevel(1);
    equipment->SetQuality(GradeIOf(*equipment));
    stocks.coins->Add(price.coins, kSource);
    stocks.material->Add(price.scrap, kSource);
    if (token != nullptr) {
        token->Add(tokens, kSource);
    }
    RecomputeCombatPower();
    // The piece already reads level 1 here, so the earlier level travels as levelBefore.
    analyticsService.SendEquipmentDowngrade({equipment, levelBefore, stocks.coins, stocks.material,
                                             token, price.coins, price.scrap, tokens});
    return true;
}

}  // namespace game

/*
 * Builds the refund strategies, passing the item or list along and leaving the other constructor
 * arguments to the instantiator. The instantiator is asked for on each call and not kept, so a
 * strategy is built with the one current at that time.
 */
#include "items/equipment/RefundStrategyFactory.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "items/equipment/DowngradeRefundStrategy.h"
#include "items/equipment/LevelDownRefundStrategy.h"
#include "items/equipment/MergeRefund.h"

namespace game {

std::unique_ptr<IRefundStrategy> RefundStrategyFactory::CreateMerge(const ItemList& items) {
    // MergeRefund keeps its own copy of the list, so later changes to the caller's list do not
    // reach it.
    return instantiatorProvider_.Instantiator().Instantiate<MergeRefund>(items);
}

std::unique_ptr<IRefundStrategy> RefundStrategyFactory::CreateDowngrade(IItem& item) {
    return instantiatorProvider_.Instantiator().Instantiate<DowngradeRefundStrategy>(item);
}

std::unique_ptr<IRefundStrategy> RefundStrategyFactory::CreateLevelDown(IItem& item) {
    return instantiatorProvider_.Instantiator().Instantiate<LevelDownRefundStrategy>(item);
}

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "items/equipment/ItemList.h"

namespace game {

enum class RefundTypeId : int {
    Unknown = 0,
    Downgrade = 1,
    LevelDown = 2,
    Merge = 3,
};

// Taking back a piece's levels or grades, and settling a merge's ingredients. The refunds
// change the held piece in place (so worn slots keep it) and raise OnRefund once, after the
// inventory changed; a refused refund (logged) changes nothing and raises nothing. Callers
// offer a refund only when its preview is not empty.
class IEquipmentRefundFacade {
public:
    virtual ~IEquipmentRefundFacade() = default;

    virtual void DowngradeRefund(IItem& item) = 0;
    virtual void LevelDownRefund(IItem& item) = 0;
    // The merge's selection, target first: every piece leaves, one unit of every token entry
    // is spent and the upgrades of every piece but the target come back.
    virtual void MergeRefund(const ItemList& items) = 0;
    virtual ItemList GetRefundedItemsDowngrade(IItem& item) = 0;
    virtual ItemList GetRefundedItemsLevelDown(IItem& item) = 0;
    virtual ItemList GetRefundedItemsMerge(const ItemList& items) = 0;
    // Localization keys; empty, logged, for a type without a single-piece refund.
    virtual std::string GetHeader(RefundTypeId type) = 0;
    virtual std::string GetDescription(RefundTypeId type) = 0;
    virtual std::string GetSubmit(RefundTypeId type) = 0;
    virtual engine::Event<RefundTypeId>& OnRefund() = 0;
};

}  // namespace game

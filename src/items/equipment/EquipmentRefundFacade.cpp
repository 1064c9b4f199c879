/*
 * Carries out downgrade, level-down and merge refunds, lists what they would return and supplies
 * the texts for the refund screens. Each refund or list request gets a strategy from the factory
 * and passes the work to it. A refund that succeeds raises one shared event with its type, by
 * which views such as the equipment preview know to redraw.
 */
#include "items/equipment/EquipmentRefundFacade.h"

#include <string_view>

#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "items/equipment/DowngradeRefundStrategy.h"
#include "items/equipment/IRefundStrategyFactory.h"
#include "items/equipment/LevelDownRefundStrategy.h"

namespace game {

// Gives EnumText the names for the error message in TextFor. The specialization has to stand
// before the first use that would instantiate the general template.
template <>
struct EnumInfo<RefundTypeId> {
    // The array size is written out, so a new refund type needs both an entry and a higher count.
    static constexpr std::array<std::pair<RefundTypeId, std::string_view>, 4> entries{{
        {RefundTypeId::Unknown, "Unknown"},
        {RefundTypeId::Downgrade, "Downgrade"},
        {RefundTypeId::LevelDown, "LevelDown"},
        {RefundTypeId::Merge, "Merge"},
    }};
};

namespace {

// The text of a single-piece refund; empty, logged with what was asked, for any other type.
std::string TextFor(RefundTypeId type, const char* levelDown, const char* downgrade,
                    std::string_view what) {
    switch (type) {
        case RefundTypeId::LevelDown:
            return levelDown;
        case RefundTypeId::Downgrade:
            return downgrade;
        // Merge and Unknown end here: asking for the header of a merge logs the error and returns
        // an empty string.
        default:
            engine::log::Error("Can't find refund " + std::string(what) + " for " + EnumText(type));
            return {};
    }
}

}  // namespace

void EquipmentRefundFacade::DowngradeRefund(IItem& item) {
    // The event follows only a refund that reports success, and is raised after it, so listeners
    // read the state with the refund applied.
    if (_refundStrategyFactory.CreateDowngrade(item)->Refund()) {
        refunded_.Raise(RefundTypeId::Downgrade);
    }
}

void EquipmentRefundFacade::LevelDownRefund(IItem& item) {
    if (_refundStrategyFactory.CreateLevelDown(item)->Refund()) {
        refunded_.Raise(RefundTypeId::LevelDown);
    }
}

void EquipmentRefundFacade::MergeRefund(const ItemList& items) {
    if (_refundStrategyFactory.CreateMerge(items)->Refund()) {
        refunded_.Raise(RefundTypeId::Merge);
    }
}

// Only asks the strategy for its list; neither Refund() nor the event is involved.
ItemList EquipmentRefundFacade::GetRefundedItemsDowngrade(IItem& item) {
    return _refundStrategyFactory.CreateDowngrade(item)->GetRefundedItems();
}

ItemList EquipmentRefundFacade::GetRefundedItemsLevelDown(IItem& item) {
    return _refundStrategyFactory.CreateLevelDown(item)->GetRefundedItems();
}

ItemList EquipmentRefundFacade::GetRefundedItemsMerge(const ItemList& items) {
    return _refundStrategyFactory.CreateMerge(items)->GetRefundedItems();
}

std::string EquipmentRefundFacade::GetHeader(RefundTypeId type) {
    return TextFor(type, LevelDownRefundStrategy::HEADER_TEXT, DowngradeRefundStrategy::HEADER_TEXT,
                   "header");
}

std::string EquipmentRefundFacade::GetDescription(RefundTypeId type) {
    return TextFor(type, LevelDownRefundStrategy::DESCRIPTION_TEXT,
                   DowngradeRefundStrategy::DESCRIPTION_TEXT, "description");
}

std::string EquipmentRefundFacade::GetSubmit(RefundTypeId type) {
    return TextFor(type, LevelDownRefundStrategy::SUBMIT_TEXT, DowngradeRefundStrategy::SUBMIT_TEXT,
                   "submit");
}

}  // namespace game

#pragma once

#include "engine/di/Declarations.h"
#include "items/equipment/SinglePieceRefund.h"

namespace game {

// Takes a piece back to level 1 and gives back the coins and scrap of its upgrades.
class LevelDownRefundStrategy final : public SinglePieceRefund {
public:
    static constexpr const char* HEADER_TEXT = "LEVEL_DOWN_EQUIPMENT";
    static constexpr const char* DESCRIPTION_TEXT = "LEVEL_DOWN_DESCRIPTION";
    static constexpr const char* SUBMIT_TEXT = "LEVEL_DOWN";
    static constexpr int TYPE_ID = 2;

    using Deps =
        engine::Deps<IItem, IInventory, IEquipmentFactory, IConfigsService, IAnalyticsService>;

    using SinglePieceRefund::SinglePieceRefund;

    // The piece at level 1, its scrap and its coins; empty at level 1.
    ItemList GetRefundedItems() override;
    bool Refund() override;
};

}  // namespace game

#pragma once

#include "engine/di/Declarations.h"
#include "items/equipment/SinglePieceRefund.h"

namespace game {

// Takes a piece back to grade I of its quality at level 1, giving back the coins and scrap of
// its upgrades and one token per ingredient of the merges that raised its grade.
class DowngradeRefundStrategy final : public SinglePieceRefund {
public:
    static constexpr const char* HEADER_TEXT = "DOWNGRADE_EQUIPMENT";
    static constexpr const char* DESCRIPTION_TEXT = "DOWNGRADE_DESCRIPTION";
    static constexpr const char* SUBMIT_TEXT = "DOWNGRADE";
    static constexpr int TYPE_ID = 1;

    using Deps =
        engine::Deps<IItem, IInventory, IEquipmentFactory, IConfigsService, IAnalyticsService>;

    using SinglePieceRefund::SinglePieceRefund;

    // The piece at grade I and level 1, its scrap, its coins and its tokens; empty at grade I.
    ItemList GetRefundedItems() override;
    // Refused, logged and with nothing changed, when tokens are owed but the piece has no token.
    bool Refund() override;

    // The ingredients of every merge rule of the piece's quality below its grade.
    int GatherToken(const game::Equipment& equipment) const;
};

}  // namespace game

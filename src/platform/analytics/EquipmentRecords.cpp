/*
 * Turns equipment pieces into analytics records, with a caller-supplied predicate deciding whether
 * each piece counts as equipped. WornBy builds such a predicate from the live player, and the
 * reference overload of ToRecord does the conversion that the pointer and list overloads rely on
 * after their null checks.
 */
#include "platform/analytics/EquipmentRecords.h"

#include <algorithm>

#include "persistence/records/ItemRecords.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"

namespace game::analytics {

// The predicate holds playerCore by reference, so playerCore must outlive it. The player is looked
// up on every call, so the answer follows the current state, and it is false while there is no
// player or no equipment plugin.
IsItemEquipped WornBy(IPlayerCoreFacade& playerCore) {
    return [&playerCore](const Equipment& piece) {
        PlayerBehaviour* player = playerCore.PlayerProvider().GetPlayer();
        IPlayerEquipmentPlugin* equipment =
            player != nullptr ? player->GetPlugin<IPlayerEquipmentPlugin>() : nullptr;
        if (equipment == nullptr) {
            return false;
        }
        const std::vector<Equipment*> worn = equipment->GatherAllEquippedItems();
        return std::any_of(worn.begin(), worn.end(), [&piece](const Equipment* wornPiece) {
            // The same object matches by address; a copy matches through an equal ID, which counts
            // only when the worn piece has one.
            return wornPiece == &piece ||
                   (wornPiece != nullptr && wornPiece->ID && wornPiece->ID == piece.ID);
        });
    };
}

EquipmentRecord ToRecord(const Equipment& equipment, const IsItemEquipped& isEquipped) {
    const std::optional<EquipmentAnalyticsData> data =
        Extensions::ToEquipmentAnalyticsData(&equipment, isEquipped);
    return {data->Name, data->Quality, data->Grade, data->UpgradeLevel, data->IsEquipped ? 1 : 0};
}

std::optional<EquipmentRecord> ToRecord(const Equipment* equipment,
                                        const IsItemEquipped& isEquipped) {
    if (equipment == nullptr) {
        return std::nullopt;
    }
    return ToRecord(*equipment, isEquipped);
}

EquipmentRecords ToRecords(const std::vector<const Equipment*>* equipment,
                           const IsItemEquipped& isEquipped) {
    if (equipment == nullptr) {
        return std::nullopt;
    }
    // A list of a piece, a null and another piece gives two records; an empty list gives an empty
    // list, not none.
    std::vector<EquipmentRecord> records;
    for (const Equipment* piece : *equipment) {
        if (piece != nullptr) {
            records.push_back(ToRecord(*piece, isEquipped));
        }
    }
    return records;
}

}  // namespace game::analytics

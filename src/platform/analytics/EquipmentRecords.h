#pragma once

#include <optional>
#include <vector>

#include "persistence/records/ItemConversions.h"
#include "platform/analytics/AnalyticsRecords.h"

namespace game {
class IPlayerCoreFacade;
struct Equipment;
}  // namespace game

namespace game::analytics {

using IsItemEquipped = Extensions::IsItemEquipped;

// Whether the player character exists and wears the piece.
IsItemEquipped WornBy(IPlayerCoreFacade& playerCore);

EquipmentRecord ToRecord(const Equipment& equipment, const IsItemEquipped& isEquipped);
// None for a missing piece.
std::optional<EquipmentRecord> ToRecord(const Equipment* equipment,
                                        const IsItemEquipped& isEquipped);
// The present pieces in order; none for a missing list.
EquipmentRecords ToRecords(const std::vector<const Equipment*>* equipment,
                           const IsItemEquipped& isEquipped);

}  // namespace game::analytics

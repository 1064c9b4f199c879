/*
 * Marks BonusState as a value record and registers its two fields.
 */
#include "config/balance/EquipmentBonus.h"

namespace game {

void BonusState::Describe(engine::Schema<BonusState>& schema) {
    schema.ValueRecord();
    CONFIG_MEMBER(schema, BonusState, quality);
    CONFIG_MEMBER(schema, BonusState, bonus);
}

}  // namespace game

/*
 * Exposes the bone's type to the schema under the key "typeId".
 */
#include "player/rig/ArmaturePart.h"

#include "engine/schema/Schema.h"

namespace game {

void ArmaturePart::Describe(engine::Schema<ArmaturePart>& s) {
    s.Field("typeId", &ArmaturePart::typeId);
}

}  // namespace game

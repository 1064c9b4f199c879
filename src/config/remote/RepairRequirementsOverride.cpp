/*
 * Names the members of a repair requirements override for the schema that reads the remote JSON.
 */
#include "config/remote/RepairRequirementsOverride.h"

namespace game {

void RepairRequirementsOverride::Describe(engine::Schema<RepairRequirementsOverride>& schema) {
    CONFIG_MEMBER(schema, RepairRequirementsOverride, repairableBuildingType);
    CONFIG_MEMBER(schema, RepairRequirementsOverride, requirements);
}

}  // namespace game

/*
 * Registers the two bar colours with the schema, after the fields of the named asset base.
 */
#include "ui/controls/HealthbarColorPreset.h"

#include "engine/schema/ValueTypeSchemas.h"

namespace game {

void HealthbarColorPreset::Describe(engine::Schema<HealthbarColorPreset>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("mainColor", &HealthbarColorPreset::mainColor);
    s.Field("secondaryColor", &HealthbarColorPreset::secondaryColor);
}

}  // namespace game

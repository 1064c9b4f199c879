#include "config/records/ExpeditionConfigs.h"

namespace game {

void ExpeditionLevelConfigEditor::Describe(engine::Schema<ExpeditionLevelConfigEditor>& s) {
    s.Field("enemyLevel", &ExpeditionLevelConfigEditor::enemyLevel);
}

void ExpeditionZoneConfigEditor::Describe(engine::Schema<ExpeditionZoneConfigEditor>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("ZoneName", &ExpeditionZoneConfigEditor::ZoneName);
    s.Field("Levels", &ExpeditionZoneConfigEditor::Levels);
}

}  // namespace game

#include "config/records/StatusConfig.h"

namespace game {

void StatusSetup::Describe(engine::Schema<StatusSetup>& s) {
    s.Field("TypeId", &StatusSetup::TypeId);
    s.Field("Value", &StatusSetup::Value);
}

void StatusConfig::Describe(engine::Schema<StatusConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TypeId", &StatusConfig::TypeId);
    s.Field("Name", &StatusConfig::Name);
    s.Field("Description", &StatusConfig::Description);
    s.Field("CanBeObtainedOnlyOnce", &StatusConfig::CanBeObtainedOnlyOnce);
}

}  // namespace game

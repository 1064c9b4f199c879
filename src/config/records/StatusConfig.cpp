#include "config/records/StatusConfig.h"

namespace game {

void StatusConfig::Describe(engine::Schema<StatusConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("TypeId", &StatusConfig::TypeId);
    s.Field("Name", &StatusConfig::Name);
    s.Field("Description", &StatusConfig::Description);
    s.Field("CanBeObtainedOnlyOnce", &StatusConfig::CanBeObtainedOnlyOnce);
}

}  // namespace game

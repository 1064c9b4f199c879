#include "config/records/ResourceConfigs.h"

namespace game {

void ResourceBaseConfig::Describe(engine::Schema<ResourceBaseConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("key", &ResourceBaseConfig::key);
    s.Field("resourceType", &ResourceBaseConfig::resourceType);
    s.Field("overrideBackground", &ResourceBaseConfig::overrideBackground);
    s.Implements<IItemConfig>();
}

void ResourceConfig::Describe(engine::Schema<ResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
}

void CurrencyResourceConfig::Describe(engine::Schema<CurrencyResourceConfig>& s) {
    s.Base<ResourceConfig>();
}

void MaterialResourceConfig::Describe(engine::Schema<MaterialResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
    s.Field("itemType", &MaterialResourceConfig::itemType);
}

void TokenResourceConfig::Describe(engine::Schema<TokenResourceConfig>& s) {
    s.Base<ResourceBaseConfig>();
    s.Field("itemType", &TokenResourceConfig::itemType);
    s.Field("quality", &TokenResourceConfig::quality);
}

}  // namespace game

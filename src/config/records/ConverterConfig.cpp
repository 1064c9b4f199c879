/*
 * Compares converter configurations and takes their identifiers from the resource each kind refers
 * to. Equals goes through the virtual Identifier, so a derived kind is compared by its own
 * resource's key, and the derived Describe functions add their members to those of
 * ConverterConfig.
 */
#include "config/records/ConverterConfig.h"

#include <typeinfo>

namespace game {
namespace {

std::string KeyOf(const engine::AssetRef<ResourceConfig>& resource) {
    // A reference with nothing behind it gives an empty identifier, just as a plain
    // ConverterConfig does.
    return resource.Get() != nullptr ? resource.Get()->key : std::string();
}

}  // namespace

bool ConverterConfig::Equals(const ConverterConfig& other) const {
    // typeid yields the dynamic type here, so a resource converter never equals a produce
    // converter, even when both name one resource.
    return typeid(*this) == typeid(other) && converterName == other.converterName &&
           Identifier() == other.Identifier();
}

void ConverterConfig::Describe(engine::Schema<ConverterConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("converterName", &ConverterConfig::converterName);
    s.Field("icon", &ConverterConfig::icon);
    s.Field("requiredObjectives", &ConverterConfig::requiredObjectives);
}

std::string ResourceConverterConfig::Identifier() const {
    return KeyOf(convertFrom);
}

void ResourceConverterConfig::Describe(engine::Schema<ResourceConverterConfig>& s) {
    s.Base<ConverterConfig>();
    s.Field("convertFrom", &ResourceConverterConfig::convertFrom);
    s.Field("convertTo", &ResourceConverterConfig::convertTo);
}

std::string ProduceConverterConfig::Identifier() const {
    return KeyOf(resourceToProduce);
}

void ProduceConverterConfig::Describe(engine::Schema<ProduceConverterConfig>& s) {
    s.Base<ConverterConfig>();
    s.Field("resourceToProduce", &ProduceConverterConfig::resourceToProduce);
    s.Field("isAutomatized", &ProduceConverterConfig::isAutomatized);
}

}  // namespace game

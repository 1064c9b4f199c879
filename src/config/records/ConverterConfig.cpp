#include "config/records/ConverterConfig.h"

#include <functional>
#include <typeinfo>

namespace game {
namespace {

std::int32_t TextHash(const std::string& text) {
    return text.empty() ? 0 : static_cast<std::int32_t>(std::hash<std::string>{}(text));
}

std::string KeyOf(const engine::AssetRef<ResourceConfig>& resource) {
    return resource.Get() != nullptr ? resource.Get()->key : std::string();
}

}  // namespace

bool ConverterConfig::Equals(const ConverterConfig& other) const {
    return typeid(*this) == typeid(other) && converterName == other.converterName &&
           Identifier() == other.Identifier();
}

std::int32_t ConverterConfig::Hash() const {
    // Unsigned, so the folding wraps instead of overflowing.
    std::uint32_t hash = 17;
    const auto fold = [&hash](std::int32_t part) {
        hash = hash * 23U + static_cast<std::uint32_t>(part);
    };
    fold(TextHash(converterName));
    fold(static_cast<std::int32_t>(std::hash<const void*>{}(&requiredObjectives)));
    fold(TextHash(Identifier()));
    return static_cast<std::int32_t>(hash);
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

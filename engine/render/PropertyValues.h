#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

using PropertyValue = std::variant<float, Color, std::shared_ptr<const Texture>>;

// Float, colour and texture values by shader property id (or name, turned into its id). A
// non-finite float or colour and an unknown id are refused with a logged error, so what is
// stored is always drawable.
class PropertyValues {
public:
    bool SetFloat(std::string_view name, float value);
    bool SetFloat(int id, float value);
    bool SetColor(std::string_view name, const Color& value);
    bool SetColor(int id, const Color& value);
    bool SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    bool SetTexture(int id, std::shared_ptr<const Texture> texture);
    // Refuses the value (logged) when it is not finite or the id is unknown.
    bool Set(int id, PropertyValue value);

    // None when the property holds no value of that kind.
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<Color> GetColor(int id) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<const Texture> GetTexture(int id) const;
    const PropertyValue* Find(int id) const;

    bool Has(int id) const { return values_.contains(id); }
    bool Empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    // Every value of `other` replaces this one's for the same property.
    void Overlay(const PropertyValues& other);
    const std::map<int, PropertyValue>& All() const { return values_; }

private:
    template <typename T>
    std::optional<T> Get(int id) const;

    std::map<int, PropertyValue> values_;
};

// Per-renderer (or per material slot) overrides drawn on top of the material, leaving it shared.
using MaterialPropertyBlock = PropertyValues;

}  // namespace engine

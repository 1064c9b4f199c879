/*
 * Stores shader values in one map keyed by property id. The setters all end in Set, which checks
 * the id and then the value, so the getters and Overlay need no checks of their own. The name
 * forms turn the name into an id and then take the same path.
 */
#include "engine/render/PropertyValues.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ShaderProperty.h"

namespace engine {
namespace {

// A texture passes unchecked, a null pointer included, as only numbers can be non-finite.
bool Finite(const PropertyValue& value) {
    if (const float* number = std::get_if<float>(&value)) {
        return std::isfinite(*number);
    }
    if (const Color* color = std::get_if<Color>(&value)) {
        return std::isfinite(color->r) && std::isfinite(color->g) && std::isfinite(color->b) &&
               std::isfinite(color->a);
    }
    return true;
}

}  // namespace

bool PropertyValues::Set(int id, PropertyValue value) {
    // The id is checked first because the message for a bad value looks up its name.
    if (!ShaderProperty::IsKnownId(id)) {
        log::Error("PropertyValues: unknown shader property id " + std::to_string(id));
        return false;
    }
    if (!Finite(value)) {
        log::Error("PropertyValues: refused a non-finite value for \"" +
                   std::string(ShaderProperty::NameOf(id)) + "\"");
        return false;
    }
    // Replaces the kind along with the value: a colour set over a float leaves just the colour,
    // and GetFloat then returns nullopt.
    values_.insert_or_assign(id, std::move(value));
    return true;
}

bool PropertyValues::SetFloat(std::string_view name, float value) {
    return Set(ShaderProperty::PropertyToId(name), value);
}
bool PropertyValues::SetFloat(int id, float value) {
    return Set(id, value);
}
bool PropertyValues::SetColor(std::string_view name, const Color& value) {
    return Set(ShaderProperty::PropertyToId(name), value);
}
bool PropertyValues::SetColor(int id, const Color& value) {
    return Set(id, value);
}
bool PropertyValues::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    return Set(ShaderProperty::PropertyToId(name), std::move(texture));
}
bool PropertyValues::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    return Set(id, std::move(texture));
}

const PropertyValue* PropertyValues::Find(int id) const {
    const auto it = values_.find(id);
    return it == values_.end() ? nullptr : &it->second;
}

template <typename T>
std::optional<T> PropertyValues::Get(int id) const {
    const PropertyValue* value = Find(id);
    if (value == nullptr) {
        return std::nullopt;
    }
    // get_if yields null for another kind, so a mismatch looks the same to the caller as a missing
    // value.
    const T* typed = std::get_if<T>(value);
    return typed == nullptr ? std::nullopt : std::optional<T>(*typed);
}

std::optional<float> PropertyValues::GetFloat(std::string_view name) const {
    return Get<float>(ShaderProperty::PropertyToId(name));
}
std::optional<float> PropertyValues::GetFloat(int id) const {
    return Get<float>(id);
}
std::optional<Color> PropertyValues::GetColor(std::string_view name) const {
    return Get<Color>(ShaderProperty::PropertyToId(name));
}
std::optional<Color> PropertyValues::GetColor(int id) const {
    return Get<Color>(id);
}
std::shared_ptr<const Texture> PropertyValues::GetTexture(std::string_view name) const {
    return GetTexture(ShaderProperty::PropertyToId(name));
}
std::shared_ptr<const Texture> PropertyValues::GetTexture(int id) const {
    // A missing id, another kind and a stored null texture all come back as null.
    return Get<std::shared_ptr<const Texture>>(id).value_or(nullptr);
}

void PropertyValues::Overlay(const PropertyValues& other) {
    // Copied without Set, since these values passed its checks on entering the other map. Ids
    // found only here are kept: {1, 2} overlaid with {2, 3} holds 1, 2 and 3, with 2 from the
    // other.
    for (const auto& [id, value] : other.values_) {
        values_.insert_or_assign(id, value);
    }
}

}  // namespace engine

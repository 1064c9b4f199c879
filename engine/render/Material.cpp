/*
 * Resolves material properties through two layers: values set on the material, and behind them the
 * defaults its shader declares. Name overloads turn the name into an id and then take the same
 * path as the id overloads. Getters go through Read and setters through Write, which check the id
 * against the shader and log what they refuse. Stored values therefore match the current shader's
 * declarations in id and kind, and SetShader filters them to keep that true.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ShaderProperty.h"

namespace engine {
namespace {

int IdOf(std::string_view name) {
    return ShaderProperty::PropertyToId(name);
}

// Gives the fallback both for a null pointer and for a value of another kind, so a typed getter
// never reads the wrong alternative.
template <typename T>
T ValueOr(const PropertyValue* value, T fallback) {
    const T* typed = value == nullptr ? nullptr : std::get_if<T>(value);
    return typed == nullptr ? fallback : *typed;
}

}  // namespace

Material::Material(std::string name, std::shared_ptr<const Shader> shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

bool Material::SetShader(std::shared_ptr<const Shader> shader) {
    if (!shader) {
        log::Error("Material \"" + name_ + "\": refused a null shader");
        return false;
    }
    // Builds the surviving values aside while the old ones are still intact. A float set on an id
    // that the new shader declares as a colour is dropped, and the new default shows instead.
    PropertyValues kept;
    for (const auto& [id, value] : values_.All()) {
        const PropertyValue* declared = shader->Default(id);
        if (declared != nullptr && declared->index() == value.index()) {
            kept.Set(id, value);
        }
    }
    // Moved only after the loop, which still reads the declarations through this pointer. A render
    // queue set on the material is left as it was.
    shader_ = std::move(shader);
    values_ = std::move(kept);
    return true;
}

int Material::RenderQueue() const {
    // Tests whether a queue was set, not its value, so an explicit 0 still overrides the shader's
    // queue.
    if (renderQueue_) {
        return *renderQueue_;
    }
    return shader_ ? shader_->RenderQueue() : 2000;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(IdOf(name));
}
bool Material::HasProperty(int id) const {
    return shader_ && shader_->HasProperty(id);
}

// Returns a pointer into the material's values or the shader's defaults, so use it before either
// changes. Null means the property is not declared, or there is no shader.
const PropertyValue* Material::Read(int id) const {
    if (!HasProperty(id)) {
        log::Error("Material \"" + name_ + "\": no property \"" +
                   std::string(ShaderProperty::NameOf(id)) + "\"");
        return nullptr;
    }
    const PropertyValue* set = values_.Find(id);
    return set != nullptr ? set : shader_->Default(id);
}

bool Material::Write(int id, PropertyValue value) {
    const PropertyValue* declared = HasProperty(id) ? shader_->Default(id) : nullptr;
    if (declared == nullptr) {
        log::Error("Material \"" + name_ + "\": no property \"" +
                   std::string(ShaderProperty::NameOf(id)) + "\"");
        return false;
    }
    // Kinds are compared by variant index with no conversion, so a float is refused where a colour
    // is declared.
    if (declared->index() != value.index()) {
        log::Error("Material \"" + name_ + "\": property \"" +
                   std::string(ShaderProperty::NameOf(id)) + "\" holds another kind of value");
        return false;
    }
    return values_.Set(id, std::move(value));
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(IdOf(name));
}
float Material::GetFloat(int id) const {
    return ValueOr(Read(id), 0.0f);
}
bool Material::SetFloat(std::string_view name, float value) {
    return Write(IdOf(name), value);
}
bool Material::SetFloat(int id, float value) {
    return Write(id, value);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(IdOf(name));
}
Color Material::GetColor(int id) const {
    return ValueOr(Read(id), Color::clear);
}
bool Material::SetColor(std::string_view name, const Color& value) {
    return Write(IdOf(name), value);
}
bool Material::SetColor(int id, const Color& value) {
    return Write(id, value);
}
std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(IdOf(name));
}
std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    return ValueOr(Read(id), std::shared_ptr<const Texture>());
}
bool Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // A null texture still carries the texture kind, so it passes the kind check in Write.
    return Write(IdOf(name), std::move(texture));
}
bool Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    return Write(id, std::move(texture));
}

PropertyValues Material::Values() const {
    PropertyValues values = shader_ ? shader_->Defaults() : PropertyValues();
    // Set values go over the defaults, so the order matters: the other way round the defaults
    // would win.
    values.Overlay(values_);
    return values;
}

}  // namespace engine

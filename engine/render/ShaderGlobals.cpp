/*
 * Keeps one process-wide PropertyValues behind static setters and getters, so global values pass
 * the same checks as a renderer's or a shader's. A name is turned into its id on the way in, so
 * both forms reach the same entry.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/render/PropertyValues.h"
#include "engine/render/ShaderProperty.h"

namespace engine {
namespace {

// Built by the first call, so no other static has to be set up before it.
PropertyValues& Globals() {
    static PropertyValues globals;
    return globals;
}

}  // namespace

int ShaderGlobals::PropertyToId(std::string_view name) {
    return ShaderProperty::PropertyToId(name);
}

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) {
    Globals().SetFloat(name, value);
}
void ShaderGlobals::SetGlobalFloat(int propertyId, float value) {
    Globals().SetFloat(propertyId, value);
}
void ShaderGlobals::SetGlobalColor(std::string_view name, const Color& value) {
    Globals().SetColor(name, value);
}
void ShaderGlobals::SetGlobalColor(int propertyId, const Color& value) {
    Globals().SetColor(propertyId, value);
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) {
    // Falls back to 0 also when the property holds a colour, as the stored kind must match.
    return Globals().GetFloat(name).value_or(0.0f);
}
float ShaderGlobals::GetGlobalFloat(int propertyId) {
    return Globals().GetFloat(propertyId).value_or(0.0f);
}
Color ShaderGlobals::GetGlobalColor(std::string_view name) {
    return Globals().GetColor(name).value_or(Color::clear);
}
Color ShaderGlobals::GetGlobalColor(int propertyId) {
    return Globals().GetColor(propertyId).value_or(Color::clear);
}

// Ids stay stable for the process: only the values go.
void ShaderGlobals::ResetForTests() {
    Globals().Clear();
}

}  // namespace engine

/*
 * Builds shaders with their declared defaults and keeps a process-wide library of them by name.
 * The library holds shared pointers, so a shader that is replaced or cleared lives on for whoever
 * still holds it.
 */
#include "engine/render/Shader.h"

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/ShaderProperty.h"

namespace engine {
namespace {

// Built on first use; less<> lets Find look up a string_view without making a string.
std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> library;
    return library;
}

}  // namespace

Shader::Shader(std::string name, std::vector<Property> properties, int renderQueue)
    : name_(std::move(name)), renderQueue_(renderQueue) {
    for (Property& property : properties) {
        // Set refuses a non-finite default, and HasProperty is then false for it; of two
        // properties with the same name the last wins.
        defaults_.Set(ShaderProperty::PropertyToId(property.name),
                      std::move(property.defaultValue));
    }
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
    if (!shader) {
        log::Error("Shader: refused to register a null shader");
        return;
    }
    std::string name = shader->Name();
    Library().insert_or_assign(std::move(name), std::move(shader));
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const auto& library = Library();
    if (const auto it = library.find(name); it != library.end()) {
        return it->second;
    }
    log::Error("Shader: no shader named \"" + std::string(name) + "\"");
    return nullptr;
}

void Shader::ResetForTests() {
    Library().clear();
}

}  // namespace engine

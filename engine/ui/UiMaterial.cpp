/*
 * Stores float properties by name, per material and in one process-wide table. Global values can
 * also be set by id, which is an index into a list of names that grows but doesn't shrink. The two
 * stores are separate: reading a material's property doesn't fall back to the global value.
 */
#include "engine/ui/UiMaterial.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

bool UiMaterial::HasProperty(std::string_view property) const {
    // Tells a property set to 0 from one that was not set, which GetFloat can't.
    return floats_.find(property) != floats_.end();
}

float UiMaterial::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void UiMaterial::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

namespace {

struct Globals {
    // A name's position is its id, so removing or reordering entries would break ids that callers
    // hold.
    std::vector<std::string> names;
    std::map<std::string, float, std::less<>> floats;
};

Globals& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Globals globals;
    return globals;
}

}  // namespace

int ShaderGlobals::PropertyToId(std::string_view name) {
    auto& names = State().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    // An unknown name takes the next index: the first gets 0, the second 1.
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) {
    PropertyToId(name);
    State().floats.insert_or_assign(std::string(name), value);
}

void ShaderGlobals::SetGlobalFloat(int propertyId, float value) {
    const auto& names = State().names;
    if (propertyId < 0 || propertyId >= static_cast<int>(names.size())) {
        log::Error("ShaderGlobals: unknown property id " + std::to_string(propertyId));
        return;
    }
    State().floats.insert_or_assign(names[static_cast<std::size_t>(propertyId)], value);
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) {
    const auto& floats = State().floats;
    const auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

// Ids stay stable for the process: only the values go.
void ShaderGlobals::ResetForTests() {
    State().floats.clear();
}

}  // namespace engine

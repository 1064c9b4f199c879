#pragma once

#include <typeindex>

#include "engine/scenefile/Template.h"

namespace engine {
class Component;
}

namespace game {

// Whether the root of a template (a nested template's root included) carries a component
// that `isWanted` accepts; `wanted` decides for types that cannot be made to be tested.
bool TemplateRootCarries(const engine::Template& prefab, std::type_index wanted,
                         bool (*isWanted)(const engine::Component&));

template <typename T>
bool TemplateRootCarries(const engine::Template& prefab) {
    return TemplateRootCarries(prefab, typeid(T), [](const engine::Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    });
}

}  // namespace game

/*
 * Collects resource names from a template's stored component data, without creating the object. It
 * walks from root nodes to loot components, stages and drop entries, and skips whatever is absent
 * or of the wrong JSON type, so a malformed part costs only its own names.
 */
#include "world/destructibles/DroppedResourceNames.h"

#include <typeinfo>

#include "engine/scenefile/Template.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game {

std::vector<std::string> DroppedResourceNames(const engine::Template& prefab) {
    std::vector<std::string> names;
    for (const engine::NodeSpec& root : prefab.Roots()) {
        for (const engine::ComponentSpec& component : root.components) {
            // The type has to match exactly: a component of a class derived from
            // ResourceLootDropBehaviour is passed over, as is one without a type.
            if (component.type == nullptr ||
                component.type->type != typeid(ResourceLootDropBehaviour)) {
                continue;
            }
            const engine::JsonValue* stages = component.fields.Find("resourceDropStages");
            if (stages == nullptr || !stages->IsArray()) {
                continue;
            }
            for (const engine::JsonValue& stage : stages->AsArray()) {
                const engine::JsonValue* infos = stage.Find("resourceDropInfo");
                if (infos == nullptr || !infos->IsArray()) {
                    continue;
                }
                for (const engine::JsonValue& info : infos->AsArray()) {
                    const engine::JsonValue* name = info.Find("resourceConfig");
                    if (name != nullptr && name->IsString()) {
                        names.push_back(name->AsString());
                    }
                }
            }
        }
    }
    return names;
}

}  // namespace game

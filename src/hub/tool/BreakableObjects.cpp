/*
 * Reads what the lists show of a breakable object straight from its prefab template, without
 * creating the object. IconOf searches the root components, LootOf turns the template's drop names
 * into database resources, and DistinctByIcon relies on IconOf to tell which entries look alike.
 * The returned pointers own nothing: they lead into the database or to the caller's entries.
 */
#include "hub/tool/BreakableObjects.h"

#include <algorithm>

#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/scenefile/Template.h"
#include "world/destructibles/DroppedResourceNames.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game::breakable_objects {
namespace {

// Searches the root nodes only, not their children, and matches the exact type: a component of a
// class derived from T is not found. The pointers lead into the template and are good only as long
// as it is.
template <typename T>
std::vector<const engine::ComponentSpec*> RootComponentsOf(const DestructibleData& data) {
    std::vector<const engine::ComponentSpec*> found;
    const engine::Template* prefab = data.destructiblePrefab.Get();
    if (prefab == nullptr) {
        return found;
    }
    for (const engine::NodeSpec& root : prefab->Roots()) {
        for (const engine::ComponentSpec& component : root.components) {
            if (component.type != nullptr && component.type->type == typeid(T)) {
                found.push_back(&component);
            }
        }
    }
    return found;
}

// A drop names its resource by the database's address or by the resource's key.
const ResourceBaseConfig* ResourceNamed(const std::string& name, const DatabaseConfig& database) {
    // The first match in database order wins; references that do not resolve are skipped.
    for (const auto& config : database.resourcesConfigs) {
        const ResourceBaseConfig* resource = config.Get();
        if (resource != nullptr && (config.Key() == name || resource->key == name)) {
            return resource;
        }
    }
    return nullptr;
}

}  // namespace

SpriteAddress IconOf(const DestructibleData& data) {
    // The first component holding a string in this field wins; one without the field, or with
    // another kind of value, is passed over.
    for (const engine::ComponentSpec* resource : RootComponentsOf<ResourceBehaviour>(data)) {
        const engine::JsonValue* icon = resource->fields.Find("objectIcon");
        if (icon != nullptr && icon->IsString()) {
            return icon->AsString();
        }
    }
    return {};
}

std::string PrefabNameOf(const DestructibleData& data) {
    // The roots are tested before front(), which must not be called on an empty list.
    const engine::Template* prefab = data.destructiblePrefab.Get();
    return prefab != nullptr && !prefab->Roots().empty() ? prefab->Roots().front().ObjectName()
                                                         : data.name;
}

std::vector<const ResourceBaseConfig*> LootOf(const DestructibleData& data,
                                              const DatabaseConfig& database) {
    std::vector<const ResourceBaseConfig*> loot;
    const engine::Template* prefab = data.destructiblePrefab.Get();
    if (prefab == nullptr) {
        return loot;
    }
    for (const std::string& name : DroppedResourceNames(*prefab)) {
        const ResourceBaseConfig* resource = ResourceNamed(name, database);
        // Resources are compared by pointer, so one dropped twice, once by address and once by
        // key, is listed once, at its first place.
        if (resource != nullptr && std::ranges::find(loot, resource) == loot.end()) {
            loot.push_back(resource);
        }
    }
    return loot;
}

std::vector<const DestructibleData*> DistinctByIcon(
    const std::vector<const DestructibleData*>& entries) {
    std::vector<const DestructibleData*> distinct;
    std::vector<SpriteAddress> icons;
    for (const DestructibleData* entry : entries) {
        SpriteAddress icon = IconOf(*entry);
        // Entries without an icon match each other too, so only the first of them stays. For icons
        // A, B, A the first two entries remain.
        if (std::ranges::find(icons, icon) != icons.end()) {
            continue;
        }
        icons.push_back(std::move(icon));
        distinct.push_back(entry);
    }
    return distinct;
}

}  // namespace game::breakable_objects

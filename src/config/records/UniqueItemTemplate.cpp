/*
 * Reads a unique item's id and resource from the component data of a template, without building
 * the node it describes.
 */
#include "config/records/UniqueItemTemplate.h"

#include <typeinfo>

#include "config/records/ResourceConfigs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

namespace {

constexpr std::string_view ItemComponent = "LootUniqueItem";

// A missing field and one that is not a string both read as empty text.
std::string TextField(const engine::ComponentSpec& component, std::string_view name) {
    const engine::JsonValue* field = component.fields.Find(name);
    return field != nullptr && field->IsString() ? field->AsString() : std::string();
}

}  // namespace

UniqueItemTemplate ReadUniqueItemTemplate(const engine::Template& itemTemplate) {
    // Only components on the root nodes are examined; one on a child node is not found.
    for (const engine::NodeSpec& root : itemTemplate.Roots()) {
        for (const engine::ComponentSpec& component : root.components) {
            // The null test must come first, as the name is read through the type.
            if (component.type == nullptr || component.type->name != ItemComponent) {
                continue;
            }
            UniqueItemTemplate item{TextField(component, "Id"), nullptr};
            const std::string address = TextField(component, "resourceConfig");
            if (!address.empty()) {
                // The cast is not checked at run time, so its target must match the type requested
                // from ResolveAsset.
                item.resource = std::static_pointer_cast<const ResourceBaseConfig>(
                    itemTemplate.Assets().ResolveAsset(address, typeid(ResourceBaseConfig)));
            }
            return item;
        }
    }
    return {};
}

}  // namespace game

/*
 * Reads the ids of a level's required items straight from their templates, without creating the
 * items. Each template is searched for its unique item component, and the id is taken from that
 * component's raw fields.
 */
#include "expeditions/progress/LevelUniqueItems.h"

#include "config/records/ExpeditionConfigs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

namespace {

constexpr std::string_view ItemComponent = "LootUniqueItem";

// Only components on root nodes are examined, not those on child nodes. A match whose Id is absent
// or not a string does not stop the search; when nothing fits, the result is empty.
std::string ItemId(const engine::Template& itemTemplate) {
    for (const engine::NodeSpec& root : itemTemplate.Roots()) {
        for (const engine::ComponentSpec& component : root.components) {
            if (component.type == nullptr || component.type->name != ItemComponent) {
                continue;
            }
            const engine::JsonValue* id = component.fields.Find("Id");
            if (id != nullptr && id->IsString()) {
                return id->AsString();
            }
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> LevelUniqueItemIds(const ExpeditionLevelConfigEditor& levelConfig) {
    std::vector<std::string> ids;
    for (const auto& item : levelConfig.itemsToCollect) {
        if (item.Get() == nullptr) {
            continue;
        }
        std::string id = ItemId(*item.Get());
        if (!id.empty()) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "config/records/ResourceConfigs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "expeditions/ExpeditionTypes.h"

namespace zones_test {

// A unique-item template as the parser leaves it: a root with a LootUniqueItem whose Id and
// resource address are set, the resource kept among the template's assets.
inline std::shared_ptr<const engine::Template> UniqueItemTemplate(
    const std::string& id, std::shared_ptr<const game::ResourceBaseConfig> resource) {
    static const engine::TypeEntry* entry = [] {
        static engine::TypeRegistry registry;
        game::RegisterExpeditionTypes(registry);
        return registry.Find("LootUniqueItem");
    }();
    engine::ComponentSpec component;
    component.type = entry;
    component.fields = engine::JsonValue::MakeObject(
        {{"Id", engine::JsonValue::String(id)},
         {"resourceConfig", engine::JsonValue::String("Resource " + resource->key)}});
    engine::NodeSpec root;
    root.id = id;
    root.components.push_back(std::move(component));
    auto made = std::make_shared<engine::Template>("item " + id,
                                                   std::vector<engine::NodeSpec>{std::move(root)});
    made->Assets().KeepAsset("Resource " + resource->key, typeid(game::ResourceBaseConfig),
                             resource);
    return made;
}

inline std::shared_ptr<const game::ResourceConfig> UniqueResource(const std::string& key) {
    auto resource = std::make_shared<game::ResourceConfig>();
    resource->key = key;
    resource->sourceType = game::SourceType::Unique;
    return resource;
}

}  // namespace zones_test

/*
 * Builds item templates in memory, so tests need no scene files. The resource's key links the two
 * halves: it forms the address written into the component's field and the address the asset is
 * kept under.
 */
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace zones_test {

std::shared_ptr<const engine::Template> UniqueItemTemplate(
    const std::string& id, std::shared_ptr<const game::ResourceBaseConfig> resource) {
    static const engine::TypeEntry* entry = [] {
        // The registry is static because entry points into it and is used again on later calls.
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
    // This address must equal the resourceConfig string above, or the field would name an asset
    // the template does not hold. The resource must not be null, since its key is read.
    made->Assets().KeepAsset("Resource " + resource->key, typeid(game::ResourceBaseConfig),
                             resource);
    return made;
}

std::shared_ptr<const game::ResourceConfig> UniqueResource(const std::string& key) {
    auto resource = std::make_shared<game::ResourceConfig>();
    resource->key = key;
    resource->sourceType = game::SourceType::Unique;
    return resource;
}

}  // namespace zones_test

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "support/NoAssets.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace zones_test {
namespace {

using namespace game;

// Loads the templates it was given by address; anything else is not there.
class TemplateAssets final : public test_support::NoAssets {
public:
    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        const auto found = templates.find(std::string(key));
        if (found == templates.end()) {
            return {};
        }
        engine::LoadedAsset asset;
        asset.object = std::const_pointer_cast<engine::Template>(found->second);
        asset.type = typeid(engine::Template);
        asset.address = found->first;
        return asset;
    }
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
};

// Levels hold their items by address (as the shipped data does) or already read (as a test
// may): both count, in order; a template that does not load or has no Id does not.
TEST(LevelUniqueItems, ReadsEachItemsIdAndResourceInOrderAndSkipsOnesWithoutId) {
    const auto compass = UniqueResource("lost_compass");
    const auto map = UniqueResource("torn_map");
    TemplateAssets assets;
    assets.templates["UniqueItem_Map"] = UniqueItemTemplate("id-2", map);
    ExpeditionLevelConfigEditor level;
    level.itemsToCollect = {
        engine::AssetRef<engine::Template>("compass", UniqueItemTemplate("id-1", compass)),
        engine::AssetRef<engine::Template>("nameless", UniqueItemTemplate("", compass)),
        engine::AssetRef<engine::Template>("UniqueItem_Missing"),
        engine::AssetRef<engine::Template>("UniqueItem_Map")};

    engine::LogCapture log;
    const auto items = LevelUniqueItems(level, assets);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "id-1");
    EXPECT_EQ(items[0].resource, compass);
    EXPECT_EQ(items[1].id, "id-2");
    EXPECT_EQ(items[1].resource->key, "torn_map");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Unique item template \"UniqueItem_Missing\" not loaded"));
}

}  // namespace
}  // namespace zones_test

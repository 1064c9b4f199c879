/*
 * Serves templates from a resources folder by a path without the .json ending, and checks both the
 * served and the refused paths. The fixture puts a catalog, an asset and a template on disk, so a
 * successful load can be followed from the path through the registry to a component on an
 * instantiated object. Refused paths must give null and leave an error that names the path and the
 * reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/scenefile/Template.h"
#include "tests/engine/assets/AssetTestData.h"

namespace assets_test {
namespace {

// A data folder whose catalog holds one part, and a resources folder beside it whose template
// names that part.
class BuiltInResourcesTest : public ::testing::Test {
protected:
    BuiltInResourcesTest() {
        RegisterTestTypes(TypeRegistry::Global());
        data_.Write("catalog.json",
                    R"({"assets":[{"address":"Engine","path":"engine.json","type":"Part"}]})");
        data_.Write("engine.json", R"({"weight":300})");
        data_.Write("resources/Character/Player.json",
                    R"({"objects":[{"name":"Player","components":[
                        {"type":"Marker","fields":{"part":"Engine"}}]}]})");
        // A valid template one level above resources, so the "../outside" case would find a real
        // file if the path were followed.
        data_.Write("outside.json", R"({"objects":[{"name":"Outside"}]})");
        registry_.Initialize();
    }

    // Declared first because the two members below are built from its root, and members are built
    // in declaration order.
    DataFolder data_;
    AssetRegistry registry_{data_.Root()};
    BuiltInResources resources_{data_.Root() / "resources", registry_};
};

TEST_F(BuiltInResourcesTest, ATemplateLoadsByPathOnceWithItsAssetsResolved) {
    const std::shared_ptr<const Template> player = resources_.LoadTemplate("Character/Player");
    ASSERT_NE(player, nullptr);
    // Comparing pointers shows that the second call hands back the same object, not an equal one
    // parsed again.
    EXPECT_EQ(resources_.LoadTemplate("Character/Player"), player);

    World world;
    GameObject* copy = Instantiate(world, *player);
    ASSERT_NE(copy, nullptr);
    const Marker* marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->part.Get(), nullptr);
    // The 300 stands in engine.json alone, so the name "Engine" was resolved through the catalog.
    EXPECT_EQ(marker->part.Get()->weight, 300);
}

// Each is refused with its path in the log, and nothing outside the folder is read.
TEST_F(BuiltInResourcesTest, PathsThatCannotBeServedGiveNoneAndAreReported) {
    data_.Write("resources/Broken.json", R"({"objects":[{"name":"Broken","components":[
                    {"type":"NoSuchComponent"}]}]})");
    // One byte over the limit.
    data_.Write("resources/Huge.json", std::string(BuiltInResources::kMaxFileBytes + 1, ' '));
    const struct {
        const char* path;
        const char* why;
    } cases[] = {
        {"Character/Nobody", "not found"},
        {"../outside", "not a plain relative path"},
        {"/etc/passwd", "not a plain relative path"},
        {"Character//Player", "not a plain relative path"},
        {"", "not a plain relative path"},
        {"Broken", "NoSuchComponent"},
        {"Huge", "larger than"},
    };
    for (const auto& refused : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        LogCapture log;
        EXPECT_EQ(resources_.LoadTemplate(refused.path), nullptr) << refused.path;
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, std::string("Cannot load \"") + refused.path + "\""))
            << refused.path;
        EXPECT_TRUE(log.Contains(refused.why)) << refused.path;
    }
}

}  // namespace
}  // namespace assets_test

/*
 * Checks where a global settings object comes from: a catalog asset if one can be read, otherwise
 * the defaults of its type. The fixture writes a small catalog to a temporary folder, opens an
 * AssetRegistry on it and makes it available through a GlobalSettingsResources object. Active()
 * then finds that source without being handed it, so the lifetime of the GlobalSettingsResources
 * objects decides what can be loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/records/ResourcesGlobalSetting.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

// Each test uses its own settings type: Active() keeps its object for the whole process.
template <int N>
struct ShakeSettings : ResourcesGlobalSetting<ShakeSettings<N>> {
    // The default differs from the 2.5 in the shipped asset, so a test can tell which source
    // served.
    float maximumShakeMagnitude = 5.0f;
    static void Describe(engine::Schema<ShakeSettings>& s) {
        s.Field("maximumShakeMagnitude", &ShakeSettings::maximumShakeMagnitude);
    }
};
using Shipped = ShakeSettings<1>;
using NotShipped = ShakeSettings<2>;
using Broken = ShakeSettings<3>;
using WithoutSource = ShakeSettings<4>;

// A catalog with a shipped settings asset and a broken one.
class ResourcesGlobalSettingTest : public ::testing::Test {
protected:
    ResourcesGlobalSettingTest() : root_(MakeFreshFolder("ashcamp-globalsettings-")) {
        // This registry is shared by the whole process and the constructor runs for each test, so
        // the same types are registered under the same names repeatedly.
        auto& types = engine::TypeRegistry::Global();
        types.Register<Shipped>("ShippedShakeSettings");
        types.Register<NotShipped>("NotShippedShakeSettings");
        types.Register<Broken>("BrokenShakeSettings");
        std::filesystem::create_directories(root_);
        Write("catalog.json", R"({"assets": [
            {"address": "GlobalSettings/ShippedShakeSettings", "guid": "6f1c2a8e-93d4-4b7a-8e21-0c5d9f3a7b11",
             "type": "ShippedShakeSettings", "path": "shipped.json"},
            {"address": "GlobalSettings/BrokenShakeSettings", "guid": "6f1c2a8e-93d4-4b7a-8e21-0c5d9f3a7b12",
             "type": "BrokenShakeSettings", "path": "broken.json"}]})");
        Write("shipped.json", R"({"maximumShakeMagnitude": 2.5})");
        // The text ends before the value, so the catalog lists the asset but reading it fails.
        Write("broken.json", R"({"maximumShakeMagnitude": )");
        registry_ = std::make_unique<engine::AssetRegistry>(root_);
        // A fatal ASSERT returns from its function and cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(registry_->Initialize());
        resources_ = std::make_unique<GlobalSettingsResources>(*registry_);
    }
    ~ResourcesGlobalSettingTest() override {
        // Withdraws the source before its files are deleted, so nothing can be loaded through it
        // from a folder that is gone.
        resources_.reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name) << text;
    }

    // resources_ is built on *registry_, so it is declared after it and destroyed first.
    std::filesystem::path root_;
    std::unique_ptr<engine::AssetRegistry> registry_;
    std::unique_ptr<GlobalSettingsResources> resources_;
};

TEST_F(ResourcesGlobalSettingTest, AShippedAssetIsLoadedOnceAndKept) {
    Shipped& first = Shipped::Active();
    EXPECT_FLOAT_EQ(first.maximumShakeMagnitude, 2.5f);
    // A second load would bring back 2.5, so finding 3.0 afterwards proves that the same object is
    // kept.
    first.maximumShakeMagnitude = 3.0f;
    EXPECT_EQ(&Shipped::Active(), &first);
    EXPECT_FLOAT_EQ(Shipped::Active().maximumShakeMagnitude, 3.0f);
}

TEST_F(ResourcesGlobalSettingTest, WithoutAShippedAssetTheDefaultsAreMadeOnce) {
    engine::LogCapture log;
    NotShipped& first = NotShipped::Active();
    EXPECT_FLOAT_EQ(first.maximumShakeMagnitude, 5.0f);
    EXPECT_EQ(&NotShipped::Active(), &first);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Shake"));
}

TEST_F(ResourcesGlobalSettingTest, AnAssetThatDoesNotReadIsLoggedAndTheDefaultsServe) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(Broken::Active().maximumShakeMagnitude, 5.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BrokenShakeSettings"));
}

TEST_F(ResourcesGlobalSettingTest, TheNewestLiveCatalogServesWhateverOrderHostsEndIn) {
    // Drops the fixture's own source, leaving only the two created below to answer.
    resources_.reset();
    Write("empty.json", R"({"assets": []})");
    engine::AssetRegistry empty(root_, "empty.json");
    ASSERT_TRUE(empty.Initialize());
    auto older = std::make_unique<GlobalSettingsResources>(empty);
    auto newer = std::make_unique<GlobalSettingsResources>(*registry_);
    // Ends the older source first, out of stacking order; the newer one must go on serving until
    // it ends too.
    older.reset();
    EXPECT_NE(GlobalSettingsResources::Load(typeid(Shipped)), nullptr);
    newer.reset();
    EXPECT_EQ(GlobalSettingsResources::Load(typeid(Shipped)), nullptr);
}

// Uses no fixture, so this test sets up no catalog, and Active() has to fall back to the defaults.
TEST(ResourcesGlobalSettingWithoutSource, TheDefaultsServe) {
    EXPECT_FLOAT_EQ(WithoutSource::Active().maximumShakeMagnitude, 5.0f);
    EXPECT_EQ(&WithoutSource::Active(), &WithoutSource::Active());
}

}  // namespace
}  // namespace game

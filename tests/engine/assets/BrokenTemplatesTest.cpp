#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "tests/engine/assets/AssetTestData.h"

// A template that cannot be built is refused when it loads, naming its file and the member at
// fault; a scene that places it loads without that one object, and says so.
namespace assets_test {
namespace {

class BrokenTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(types_);
        data_.Write("catalog.json", R"({"assets":[
            {"address":"Wheel","path":"wheel.json","type":"Wheel"},
            {"address":"Sign","path":"sign.json","kind":"template"},
            {"address":"Boat","path":"boat.json","kind":"template"},
            {"address":"Lost","path":"lost.json","kind":"template"},
            {"address":"Yard","path":"yard.json","kind":"scene"},
            {"address":"Shed","path":"shed.json","kind":"template"}
        ]})");
        data_.Write("wheel.json", R"({"radius":0.5})");
        data_.Write("sign.json", Marked("Wheel"));
        data_.Write("boat.json", R"({"objects":[{"name":"Hull","components":[{"type":"Sail"}]}]})");
        data_.Write("lost.json", Marked("Nowhere"));
        data_.Write("yard.json", R"({"objects":[
            {"template":"Sign","name":"Sign"},
            {"name":"Fence","children":[{"template":"Boat","name":"Moored"}]},
            {"template":"Lost","name":"Lost"},
            {"template":"Nobody","name":"Ghost"},
            {"name":"Gate","components":[{"type":"Marker","fields":{"part":"Wheel"}}]}
        ]})");
        data_.Write("shed.json", R"({"objects":[{"name":"Shed","children":[
            {"template":"Boat","name":"Stored"}]}]})");
        ASSERT_TRUE(registry_.Initialize());
    }

    static std::string Marked(const std::string& part) {
        return R"({"objects":[{"name":"Marked","components":[{"type":"Marker","fields":{"part":")" +
               part + R"("}}]}]})";
    }

    TypeRegistry types_;
    DataFolder data_;
    AssetRegistry registry_{data_.Root(), "catalog.json", &types_};
};

TEST_F(BrokenTemplates, TheSceneLoadsWithoutTheirObjectsAndTheLogNamesFileAndMember) {
    LogCapture log;
    const auto yard = registry_.Load<const Template>("Yard");
    ASSERT_NE(yard, nullptr);
    std::vector<std::string> roots;
    for (const NodeSpec& root : yard->Roots()) {
        roots.push_back(root.ObjectName());
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"Sign", "Fence", "Gate"}));
    EXPECT_TRUE(yard->Roots()[1].children.empty()) << "the broken template under Fence";
    const std::vector<std::string> expected = {
        "boat.json: Hull: unknown component type \"Sail\"",
        "yard.json: Fence/Moored: the template \"Boat\" did not load",
        "lost.json: Marked: component \"Marker\": part: no asset \"Nowhere\"",
        "yard.json: Lost: the template \"Lost\" did not load",
        "yard.json: Ghost: the template \"Nobody\" did not load",
    };
    for (const std::string& line : expected) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    }
}

TEST_F(BrokenTemplates, ATemplateThatPlacesABrokenOneIsRefusedWhole) {
    LogCapture log;
    EXPECT_EQ(registry_.Load<const Template>("Shed"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "shed.json: Shed/Stored: unknown template \"Boat\""));
}

}  // namespace
}  // namespace assets_test

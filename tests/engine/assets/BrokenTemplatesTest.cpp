/*
 * Loads scenes and templates that place other templates, some of them broken, and checks both what
 * is left of the result and what is logged. The fixture writes one good template and several
 * faulty ones, together with the scenes that use them. One test follows a scene that survives by
 * dropping objects, the other the cases where the whole load gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "tests/engine/assets/AssetTestData.h"

// A template that names what does not exist is refused when it loads, naming its file and the
// member at fault; a scene that places it loads without that one object, and says so.
namespace assets_test {
namespace {

class BrokenTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(types_);
        // Boat uses a component type that is not registered and Lost points at an asset that is
        // not in the catalog, so both are readable but refused. Torn is cut off in the middle of
        // its JSON. Nobody, which Void places, has no entry here at all.
        data_.Write("catalog.json", R"({"assets":[
            {"address":"Wheel","path":"wheel.json","type":"Wheel"},
            {"address":"Sign","path":"sign.json","kind":"template"},
            {"address":"Boat","path":"boat.json","kind":"template"},
            {"address":"Lost","path":"lost.json","kind":"template"},
            {"address":"Yard","path":"yard.json","kind":"scene"},
            {"address":"Shed","path":"shed.json","kind":"template"},
            {"address":"Torn","path":"torn.json","kind":"template"},
            {"address":"Ruin","path":"ruin.json","kind":"scene"},
            {"address":"Void","path":"void.json","kind":"scene"}
        ]})");
        data_.Write("wheel.json", R"({"radius":0.5})");
        data_.Write("sign.json", Marked("Wheel"));
        data_.Write("boat.json", R"({"objects":[{"name":"Hull","components":[{"type":"Sail"}]}]})");
        data_.Write("lost.json", Marked("Nowhere"));
        // Mixes a good placement, a broken one below a plain object, a broken one at the root and
        // an object with its own marker, so that the good ones can be seen to survive around the
        // bad.
        data_.Write("yard.json", R"({"objects":[
            {"template":"Sign","name":"Sign"},
            {"name":"Fence","children":[{"template":"Boat","name":"Moored"}]},
            {"template":"Lost","name":"Lost"},
            {"name":"Gate","components":[{"type":"Marker","fields":{"part":"Wheel"}}]}
        ]})");
        data_.Write("shed.json", R"({"objects":[{"name":"Shed","children":[
            {"template":"Boat","name":"Stored"}]}]})");
        data_.Write("torn.json", R"({"objects":[)");
        data_.Write("ruin.json", R"({"objects":[{"template":"Torn","name":"Wall"}]})");
        data_.Write("void.json", R"({"objects":[{"template":"Nobody","name":"Ghost"}]})");
        ASSERT_TRUE(registry_.Initialize());
    }

    // Builds a template with one object whose marker refers to the given asset. The key is pasted
    // in unescaped, so it must be plain text.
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
    // Of four roots only Lost is missing, and the others keep their order. The first is called
    // Sign, the name given where it is placed, although the object inside the template is called
    // Marked.
    EXPECT_EQ(roots, (std::vector<std::string>{"Sign", "Fence", "Gate"}));
    EXPECT_TRUE(yard->Roots()[1].children.empty()) << "the broken template under Fence";
    // The lines come in pairs: the template's own file names the actual fault, then the scene
    // names the object it leaves out. The path uses the names in the scene, such as Fence/Moored.
    // Each line is looked up separately, so their order in the log is not checked.
    const std::vector<std::string> expected = {
        "boat.json: Hull: unknown component type \"Sail\"",
        "yard.json: Fence/Moored: the template \"Boat\" was refused",
        "lost.json: Marked: component \"Marker\": part: no asset \"Nowhere\"",
        "yard.json: Lost: the template \"Lost\" was refused",
    };
    for (const std::string& line : expected) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    }
}

// A damaged or missing template fails the scene that places it, as a damaged scene file does;
// a template that places a refused one is refused whole.
TEST_F(BrokenTemplates, AMissingOrDamagedOneFailsTheSceneAndATemplateHoldingOneIsRefused) {
    // Shed differs from the other two in being a template and not a scene. The scene Yard drops an
    // object that places Boat and still loads; a template that places Boat is lost as a whole, and
    // the message calls Boat unknown although the catalog lists it.
    const struct {
        const char* key;
        const char* error;
    } cases[] = {
        {"Ruin", "ruin.json: Wall: unknown template \"Torn\""},
        {"Void", "void.json: Ghost: unknown template \"Nobody\""},
        {"Shed", "shed.json: Shed/Stored: unknown template \"Boat\""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Null stands for the whole result: even the Shed object itself, which has no fault of its
        // own, is not delivered.
        EXPECT_EQ(registry_.Load<const Template>(c.key), nullptr) << c.key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
    }
}

}  // namespace
}  // namespace assets_test

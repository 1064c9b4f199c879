#include <gtest/gtest.h>

#include <string>

#include "AllocationCount.h"
#include "TestComponents.h"
#include "engine/scenefile/Template.h"
#include "support/FuzzLoop.h"

namespace scenefile_test {
namespace {

// A chain of objects as deep as the nesting limit allows, each with a long name and many
// components: every object path is long, and there are many components to report it for.
std::string DeepSceneWithLongNames(std::size_t nameLength, int depth, int components) {
    std::string node = "{\"name\":\"leaf\"}";
    for (int level = depth; level > 0; --level) {
        std::string parts;
        for (int i = 0; i < components; ++i) {
            parts += std::string(i == 0 ? "" : ",") + "{\"type\":\"Health\"}";
        }
        node = "{\"name\":\"" + std::string(nameLength, static_cast<char>('a' + level % 26)) +
               "\",\"components\":[" + parts + "],\"children\":[" + node + "]}";
    }
    return "{\"objects\":[" + node + "]}";
}

// Memory stays linear in the file's size: object paths are spelled out only for an error.
TEST(SceneFileLimits, ADeepFileWithLongNamesParsesInMemoryLinearInItsSize) {
    const std::string text = DeepSceneWithLongNames(5000, 120, 20);
    ASSERT_GT(text.size(), 600'000U);
    const SceneFileEnvironment environment{&TestTypes(), nullptr};
    const std::size_t before = AllocatedBytes();
    const TemplateParseResult parsed = ParseSceneFile(text, "deep.json", environment);
    const std::size_t used = AllocatedBytes() - before;
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_LT(used, 20 * text.size()) << used << " bytes for a file of " << text.size();
}

TEST(SceneFileLimits, AnErrorDeepDownStillNamesTheWholePath) {
    const std::string text = R"({"objects":[{"name":"A","children":[{"name":"B","children":[)"
                             R"({"name":"C","components":[{"type":"Nope"}]}]}]}]})";
    const TemplateParseResult parsed =
        ParseSceneFile(text, "level.json", SceneFileEnvironment{&TestTypes(), nullptr});
    EXPECT_EQ(parsed.error, "level.json: A/B/C: unknown component type \"Nope\"");
}

// Any text either parses or fails with a message naming the file.
TEST(SceneFileLimits, Fuzz) {
    const SceneFileEnvironment environment{&TestTypes(), nullptr};
    test_support::RunFuzzLoop(
        {DeepSceneWithLongNames(50, 120, 2), test_support::DeepNesting(100'000, '{'),
         R"({"objects":[{"id":"r","name":"Root","components":[{"type":"Health"},)"
         R"({"type":"Gun","fields":{"damage":3,"target":{"ref":"r"}}}],)"
         R"("children":[{"name":"Child","layer":3,"transform":{"position":{"x":1}}}]}]})"},
        [&environment](std::string_view text) {
            const TemplateParseResult parsed = ParseSceneFile(text, "fuzz.json", environment);
            if (!parsed.Ok()) {
                EXPECT_EQ(parsed.error.rfind("fuzz.json: ", 0), 0U) << parsed.error;
            }
        });
}

}  // namespace
}  // namespace scenefile_test

#include <gtest/gtest.h>

#include <string>

#include "AllocationCount.h"
#include "TestComponents.h"
#include "engine/scenefile/Template.h"
#include "support/FuzzLoop.h"

namespace scenefile_test {
namespace {

// Memory stays linear in the file's size: object paths are spelled out only for an error.
TEST(SceneFileLimits, ADeepFileWithLongNamesParsesInMemoryLinearInItsSize) {
    const std::string text = test_support::DeepSceneWithLongNames(5000, 120, 20, "Health");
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
        {test_support::DeepSceneWithLongNames(50, 120, 2, "Health"),
         test_support::DeepNesting(100'000, '{'),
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

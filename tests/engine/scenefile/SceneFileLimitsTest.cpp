#include <gtest/gtest.h>

#include <string>

#include "AllocationCount.h"
#include "TestComponents.h"
#include "engine/scenefile/Instantiate.h"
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

// One object of a hostile name and thousands of components: its path is held once for all of
// them, not copied per component while the scene is built.
TEST(SceneFileLimits, ALongNamedObjectWithManyComponentsLoadsInMemoryLinearInItsSize) {
    const std::string text = test_support::DeepSceneWithLongNames(64 * 1024, 1, 20'000, "Health");
    ASSERT_GT(text.size(), 400'000U);
    World world;
    const std::size_t before = AllocatedBytes();
    const SceneLoadResult loaded =
        LoadSceneFile(world, "Level", text, "level.json", {&TestTypes(), nullptr});
    const std::size_t used = AllocatedBytes() - before;
    ASSERT_TRUE(loaded.Ok()) << loaded.error.substr(0, 300);
    ASSERT_EQ(loaded.roots.size(), 1U);
    EXPECT_EQ(loaded.roots.front()->GetComponents<Health>().size(), 20'000U);
    // The built objects and components themselves take most of it.
    EXPECT_LT(used, 50 * text.size()) << used << " bytes for a file of " << text.size();
}

// Error lines quote a name from the file only up to a cap, marked with its full length, so a
// hostile name cannot blow up every line that reports it.
TEST(SceneFileLimits, ErrorLinesCapTheNamesTheyQuote) {
    const std::string huge(64 * 1024, 'n');
    const std::string capped = std::string(120, 'n') + "\u2026 (65536 bytes)";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"objects":[{"name":")" + huge + R"(","components":[{"type":"Nope"}]}]})",
         "level.json: " + capped + ": unknown component type \"Nope\""},
        {R"({"objects":[{"name":"A","components":[{"type":")" + huge + R"("}]}]})",
         "level.json: A: unknown component type \"" + capped + "\""},
        {R"({"objects":[{"name":"A",")" + huge + R"(":1}]})",
         "level.json: A: unknown member \"" + capped + "\""},
        {R"({"objects":[{"name":"A","id":")" + huge + R"("},{"name":"B","id":")" + huge + R"("}]})",
         "level.json: B: duplicate id \"" + capped + "\""},
        {R"({"objects":[{"name":"A","components":[{"type":"Health","fields":{")" + huge +
             R"(":1}}]}]})",
         "level.json: A: component \"Health\": " + capped + ": unknown member"},
        {R"({"objects":[{"name":"A","components":[{"type":"Gun","fields":{"target":{"ref":")" +
             huge + R"("}}}]}]})",
         "level.json: A: component \"Gun\": target: dangling reference: no object or "
         "component has the id \"" +
             capped + "\""},
    };
    for (const auto& c : cases) {
        World world;
        const SceneLoadResult result =
            LoadSceneFile(world, "Level", c.text, "level.json", {&TestTypes(), nullptr});
        // Compared whole but shown cut: a failure must not print the huge name either.
        EXPECT_TRUE(result.error == c.error)
            << "expected: " << c.error << "\n     got: " << result.error.substr(0, 400);
    }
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

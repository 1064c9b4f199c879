/*
 * Feeds scene and template texts to the loader and checks both failure and success. Bad input must
 * give one error that names file, object path and problem, and must leave the World as it was.
 * Good input must resolve references, nested templates and asset fields through the resolver in
 * the environment. The last test makes a resolver parse the same template again from inside a
 * parse, to show that a cycle ends in an error.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Instantiate.h"

namespace scenefile_test {
namespace {

// A valid file around one gun; each bad case swaps one piece.
std::string Level(const std::string& gun, const std::string& extraNode = "") {
    // The gun text is a complete component object. extraNode becomes a sibling of Gun under Child,
    // so it has to start with a comma; that is why the paths below read Root/Child/Gun and
    // Root/Child/Far.
    return R"({"objects":[{"id":"root","name":"Root","components":[{"type":"Health"}],)"
           R"("children":[{"id":"child","name":"Child","children":[{"name":"Gun","components":[)" +
           gun + "]}" + extraNode + "]}]}]}";
}

TEST(SceneFile, BadInputNamesFilePathAndProblemAndCreatesNothing) {
    // Objects and components share one set of ids, so a Gun with the id "root" clashes with the
    // root object. A reference to an object looks for a component of the field's type on it:
    // "root" has a Health and is accepted, "child" has none, and the error points at spares[1].
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"objects":[{"name":"Root",)", "level.json: malformed JSON"},
        {R"({"objects":{}})", "level.json: expected \"objects\": [...]"},
        {Level(R"({"type":"Gunn"})"),
         "level.json: Root/Child/Gun: unknown component type \"Gunn\""},
        {Level(R"({"type":"Gun","fields":{"damagee":1}})"),
         "level.json: Root/Child/Gun: component \"Gun\": damagee: unknown member"},
        {Level(R"({"type":"Gun","fields":{"damage":"high"}})"),
         "level.json: Root/Child/Gun: component \"Gun\": damage: expected integer, got string"},
        {Level(R"({"type":"Gun","fields":{"target":{"ref":"nobody"}}})"),
         "level.json: Root/Child/Gun: component \"Gun\": target: dangling reference: no object "
         "or component has the id \"nobody\""},
        {Level(R"({"type":"Gun","fields":{"spares":[{"ref":"root"},{"ref":"child"}]}})"),
         "level.json: Root/Child/Gun: component \"Gun\": spares[1]: \"child\" is not a Health"},
        {Level(R"({"type":"Gun","fields":{"muzzle":"child"}})"),
         "level.json: Root/Child/Gun: component \"Gun\": muzzle: expected {\"ref\": \"local id\"}"},
        {Level(R"({"type":"Gun","id":"root"})"),
         "level.json: Root/Child/Gun: duplicate id \"root\""},
        {Level(R"({"type":"Gun"})", R"(,{"name":"Far","layer":40})"),
         "level.json: Root/Child/Far: layer 40 is outside 0..31"},
        {Level(R"({"type":"Gun"})", R"(,{"name":"Odd","colour":1})"),
         "level.json: Root/Child/Odd: unknown member \"colour\""},
        // An unknown member is reported before what the known ones hold, a bad name first.
        {Level(R"({"type":"Gun"})", R"(,{"name":"Odd","layer":40,"colour":1,"hue":2})"),
         "level.json: Root/Child/Odd: unknown member \"colour\""},
        {Level(R"({"type":"Gun"})", R"(,{"name":5,"colour":1})"), "level.json: Root/Child: name: "},
        {Level(R"({"type":"Gunn","colour":1})"),
         "level.json: Root/Child/Gun: unknown member \"colour\""},
        {Level(R"({"type":"Gun","id":"root","type":"Gunn"})"),
         "level.json: Root/Child/Gun: duplicate id \"root\""},
        {Level(R"({"type":"Gun"})", R"(,{"template":"Missing","name":"Spawn"})"),
         "level.json: Root/Child/Spawn: no asset resolver to find the template \"Missing\""},
        {Level(R"({"type":"Gun","fields":{"bullet":"Missing"}})"),
         "level.json: Root/Child/Gun: component \"Gun\": bullet: no asset \"Missing\""},
    };
    for (const auto& c : cases) {
        // A new World for each case, so nothing a failed load might leave can hide in the next
        // one.
        World world;
        const std::size_t objects = world.ObjectCount();
        LogCapture log;
        const SceneLoadResult result =
            LoadSceneFile(world, "Level", c.text, "level.json", {&TestTypes(), nullptr});
        EXPECT_FALSE(result.Ok()) << c.text;
        // Compares just the start of the message, so a case may leave out the detail at the end,
        // as "malformed JSON" and "name: " do.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u)
            << "expected: " << c.error << "\n     got: " << result.error;
        EXPECT_EQ(world.ObjectCount(), objects) << c.text;
        // The scene itself must be gone as well, not merely empty.
        EXPECT_EQ(world.FindScene("Level"), nullptr) << c.text;
        // The returned error is also logged, in the same words.
        EXPECT_TRUE(log.Contains(LogLevel::Error, result.error));
    }
}

// The limit applies to templates; a scene file may have several roots, as the next test shows with
// two.
TEST(SceneFile, TemplateFilesHaveExactlyOneRoot) {
    const auto parsed = ParseTemplate(R"({"objects":[{"name":"A"},{"name":"B"}]})", "two.json",
                                      {&TestTypes(), nullptr});
    EXPECT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.error, "two.json: a template has exactly one root object, this one has 2");
}

TEST(SceneFile, NestedTemplatesAndAssetFieldsResolveThroughTheResolver) {
    MapAssets assets;
    const SceneFileEnvironment environment{&TestTypes(), &assets};
    // The bullet has to be parsed and stored first, because the scene below asks the resolver for
    // it while it is being parsed.
    const auto bullet = ParseTemplate(R"({"objects":[{"id":"self","name":"Bullet","components":[)"
                                      R"({"type":"Health","id":"hp","fields":{"hp":5}},)"
                                      R"({"type":"Holster","fields":{"owner":{"ref":"hp"}}}]}]})",
                                      "Bullet.json", environment);
    ASSERT_TRUE(bullet.Ok()) << bullet.error;
    // This key is what scene files write to name the template; it has nothing to do with the file
    // name or the root's name.
    assets.templates["Bullets/Basic"] = bullet.value;

    World world;
    const SceneLoadResult loaded = LoadSceneFile(
        world, "Range",
        R"({"objects":[)"
        R"({"name":"Shooter","components":[{"type":"Gun","fields":{"bullet":"Bullets/Basic",)"
        R"("target":{"ref":"loaded"}}}]},)"
        R"({"template":"Bullets/Basic","id":"loaded","name":"Loaded","active":false,)"
        R"("transform":{"position":{"z":4}}}]})",
        "range.json", environment);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    ASSERT_EQ(loaded.roots.size(), 2u);
    assets.templates.clear();  // the scene keeps what it resolved

    // Roots come back in file order, so index 1 is the placed template. The placing node overrides
    // name, active flag and transform, while hp keeps the template's 5.
    GameObject* placed = loaded.roots[1];
    EXPECT_EQ(placed->Name(), "Loaded");
    EXPECT_FALSE(placed->ActiveSelf());
    EXPECT_FLOAT_EQ(placed->transform()->LocalPosition().z, 4.0f);
    Health* placedHealth = placed->GetComponent<Health>();
    ASSERT_NE(placedHealth, nullptr);
    EXPECT_EQ(placedHealth->hp, 5);
    EXPECT_EQ(placed->GetComponent<Holster>()->owner.Get(), placedHealth)
        << "the nested template's own references stay inside it";

    Gun* gun = loaded.roots[0]->GetComponent<Gun>();
    // The id "loaded" was given where the template is placed, and from outside it leads to the
    // Health on the template's root.
    EXPECT_EQ(gun->target.Get(), placedHealth);
    // The field holds the very template object that was parsed, not a copy of it.
    ASSERT_EQ(gun->bullet.Get(), bullet.value.get());
    // The shot goes into the active scene, not into the loaded one, so unloading leaves it alone.
    // Its name comes from the template's root object.
    GameObject* shot = Instantiate(world, *gun->bullet.Get());
    EXPECT_EQ(shot->Name(), "Bullet(Clone)");

    const std::size_t withScene = world.ObjectCount();
    // Of the objects counted just before, Shooter and Loaded go and the shot stays, hence the
    // difference of 2.
    world.UnloadScene(*loaded.scene);
    world.FreeDestroyed();
    EXPECT_EQ(world.ObjectCount(), withScene - 2) << "unloading destroys the scene's objects";
}

TEST(SceneFile, TemplateThatContainsItselfFailsInsteadOfRecursingForever) {
    class ParsingAssets : public IAssetResolver {
    public:
        std::shared_ptr<const void> ResolveAsset(std::string_view, std::type_index) override {
            // Passing itself as the resolver makes each parse ask for "Loop" again, so nothing but
            // the parser's own check can end the chain. Only the value is handed on; the error
            // text of an inner parse is dropped.
            return ParseTemplate(R"({"objects":[{"template":"Loop"}]})", "Loop.json",
                                 {&TestTypes(), this})
                .value;
        }
    } assets;
    const auto parsed =
        ParseTemplate(R"({"objects":[{"template":"Loop"}]})", "Loop.json", {&TestTypes(), &assets});
    EXPECT_FALSE(parsed.Ok());
    // A failed inner parse has no template to return, so the level above reports it as unknown.
    // The search accepts the phrase anywhere in the message.
    EXPECT_NE(parsed.error.find("unknown template \"Loop\""), std::string::npos) << parsed.error;
}

}  // namespace
}  // namespace scenefile_test

/*
 * Runs a SceneLoader over a real World and a small data folder and checks what each load does to
 * the scenes, the handle and the log. The probe component, the setup callback and the loader's
 * events all append to one journal, so a test can compare the order of steps across them. A test
 * requests a load, keeps the handle in the fixture, steps frames until it is done and then reads
 * the journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetTestData.h"
#include "engine/core/Log.h"
#include "engine/sceneload/SceneLoader.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tasks/FrameDriver.h"

namespace {

using ::testing::ElementsAre;

// File-wide because the loader creates the probes from scene text and they have no way to reach
// the fixture. It outlives each test, so the fixture clears it.
std::vector<std::string> journal;

class LoadProbe : public engine::Component {
public:
    std::string tag;
    static void Describe(engine::Schema<LoadProbe>& s) { s.Field("tag", &LoadProbe::tag); }

protected:
    // The tag comes from the scene's fields, so an entry such as "awake:camp" also shows that the
    // fields were read before waking.
    void Awake() override { journal.push_back("awake:" + tag); }
    // Something made while the scene goes, in whatever scene is active then.
    void OnDestroy() override {
        journal.push_back("destroy:" + tag);
        gameObject()->GetWorld().CreateGameObject("LeftBy_" + tag);
    }
};

// The tag is pasted into the JSON as it stands, so it must hold nothing that needs escaping, such
// as a quote.
std::string SceneWithProbe(const std::string& tag) {
    return R"({"objects": [{"name": "Root", "components": [{"type": "LoadProbe", "fields": {"tag": ")" +
           tag + R"("}}]}]})";
}

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The global registry lasts for the whole process, so this runs again for each test with
        // the same type and name.
        engine::TypeRegistry::Global().Register<LoadProbe>("LoadProbe");
        // Shore alone has a GUID, for loading by either key. Notes is in the catalog but is no
        // scene, which makes it a different case from a key that is absent.
        data.Write("catalog.json", R"({"assets": [
            {"address": "Camp", "kind": "scene", "path": "Camp.json"},
            {"address": "Shore", "guid": "8d0c2a53-6f0e-4f4a-9d59-4a3c1f1b2e77", "kind": "scene",
             "path": "Shore.json"},
            {"address": "Broken", "kind": "scene", "path": "Broken.json"},
            {"address": "Notes", "kind": "text", "path": "Notes.txt"}]})");
        // Well-formed JSON whose tag is a number where the field is a string, so the failure comes
        // from building the scene and not from parsing the text.
        data.Write("Broken.json", R"({"objects": [{"name": "Root", "components": [
            {"type": "LoadProbe", "fields": {"tag": 5}}]}]})");
        data.Write("Camp.json", SceneWithProbe("camp"));
        data.Write("Shore.json", SceneWithProbe("shore"));
        data.Write("Notes.txt", "not a scene");
        // Comes after the writes, so the catalog and the files it lists are already in the folder.
        registry.Initialize();
        loader.SetSceneSetup(
            [](engine::Scene& scene) { journal.push_back("setup:" + scene.Name()); });
        // Reads the fixture's handle at the moment of the event, so the suffix tells whether the
        // load already counted as done when the scene changed.
        loader.ActiveSceneChanged().Subscribe([this](engine::Scene* previous, engine::Scene* next) {
            journal.push_back("active:" + previous->Name() + "->" + next->Name() +
                              (current.IsDone() ? " (done)" : " (loading)"));
        });
        loader.SceneUnloading.Subscribe(
            [](engine::Scene& scene) { journal.push_back("unloading:" + scene.Name()); });
        loader.SceneUnloaded.Subscribe(
            [](engine::Scene& scene) { journal.push_back("unloaded:" + scene.Name()); });
        journal.clear();
    }
    // Looks at whatever handle is in current, so assign it first. A load held back from activation
    // counts as done too.
    void Finish() {
        frames.StepUntil([this] { return current.IsDone(); }, 20);
    }

    // The order matters: the registry takes its root from data, and the loader is built on the
    // world and the registry. Destruction runs backwards, so the loader goes before what it refers
    // to.
    engine::testing::FrameDriver frames;
    assets_test::DataFolder data;
    engine::World world;
    engine::AssetRegistry registry{data.Root()};
    engine::SceneLoader loader{world, registry};
    engine::SceneLoadHandle current;
};

TEST_F(SceneLoaderTest, SingleLoadReplacesTheScenesAndAnnouncesTheNewOneBeforeItIsDone) {
    current = loader.LoadSceneAsync("Camp");
    EXPECT_FALSE(current.IsDone());  // never inside the request
    Finish();
    ASSERT_TRUE(current.Succeeded());
    EXPECT_EQ(loader.ActiveSceneName(), "Camp");
    journal.clear();

    current = loader.LoadSceneAsync("8d0c2a53-6f0e-4f4a-9d59-4a3c1f1b2e77");  // Shore by GUID
    Finish();
    // The old scene is gone before the new one is set up and wakes, so a one-of-a-kind object
    // of each never meets the other.
    EXPECT_THAT(journal, ElementsAre("unloading:Camp", "destroy:camp", "unloaded:Camp",
                                     "setup:Shore", "awake:shore", "active:Camp->Shore (loading)"));
    EXPECT_TRUE(current.Succeeded());
    EXPECT_FLOAT_EQ(current.PercentComplete(), 1.0F);
    EXPECT_EQ(current.LoadedScene(), world.ActiveScene());
    EXPECT_EQ(world.LoadedScenes().size(), 2u);  // the new one and the persistent one
    // The probe's OnDestroy makes "LeftBy_camp" while Camp is going. Had it landed in Shore, there
    // would be two roots instead of one.
    EXPECT_TRUE(world.ActiveScene()->RootObjects().size() == 1u)
        << "what the camp made while it went died with it";
}

TEST_F(SceneLoaderTest, LoadWithoutActivationHoldsAtNinetyPercentUntilActivated) {
    current = loader.LoadSceneAsync("Camp", engine::SceneLoadMode::Single, false);
    Finish();
    // Done and successful here mean that the scene is ready, not that it is in the world: there is
    // no loaded scene yet, and Untitled stays active.
    EXPECT_TRUE(current.Succeeded());
    EXPECT_FLOAT_EQ(current.PercentComplete(), 0.9F);
    EXPECT_EQ(current.LoadedScene(), nullptr);
    EXPECT_EQ(loader.ActiveSceneName(), "Untitled");
    EXPECT_TRUE(journal.empty());

    // The whole swap happens inside this call, with no frame stepped. The handle was done
    // beforehand, so the event is marked "(done)", where a load that activates itself gives
    // "(loading)".
    EXPECT_TRUE(current.Activate());
    EXPECT_THAT(journal, ElementsAre("unloading:Untitled", "unloaded:Untitled", "setup:Camp",
                                     "awake:camp", "active:Untitled->Camp (done)"));
    EXPECT_FLOAT_EQ(current.PercentComplete(), 1.0F);
    EXPECT_EQ(loader.ActiveSceneName(), "Camp");

    engine::LogCapture log;
    // The first activation used up the held scene, so a second is refused with a logged error.
    EXPECT_FALSE(current.Activate());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nothing to activate for scene \"Camp\""));
}

TEST_F(SceneLoaderTest, AdditiveLoadKeepsTheActiveScene) {
    current = loader.LoadSceneAsync("Camp");
    Finish();
    current = loader.LoadSceneAsync("Shore", engine::SceneLoadMode::Additive);
    Finish();
    EXPECT_TRUE(current.Succeeded());
    EXPECT_EQ(loader.ActiveSceneName(), "Camp");
    ASSERT_NE(world.FindScene("Shore"), nullptr);
    // Camp is still found beside Shore, so the additive load unloaded nothing.
    EXPECT_NE(world.FindScene("Camp"), nullptr);
}

TEST_F(SceneLoaderTest, FailedLoadsEndDoneWithoutSuccessAndLeaveTheWorldAlone) {
    struct Case {
        std::string key;
        std::string reason;
    };
    // Shore is a valid scene, so this failure comes from the asset load itself, while the other
    // two cases fail on the catalog lookup.
    registry.ForceFailure("Shore", "disk on fire");
    const std::vector<Case> cases = {{"Nowhere", "no scene of that name in the catalog"},
                                     {"Notes", "no scene of that name in the catalog"},
                                     {"Shore", "disk on fire"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::LogCapture log;
        // Even a key that cannot be found gives a handle that ends through the normal stepping, so
        // callers have one place to look for failure.
        current = loader.LoadSceneAsync(c.key);
        Finish();
        EXPECT_TRUE(current.IsDone());
        EXPECT_FALSE(current.Succeeded());
        EXPECT_THAT(current.Error(), ::testing::HasSubstr(c.reason));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene \"" + c.key + "\" not loaded"));
        EXPECT_EQ(loader.ActiveSceneName(), "Untitled");
        EXPECT_EQ(current.LoadedScene(), nullptr);
    }
    // Covers all three cases at once: no scene was set up, woken or unloaded by any of them.
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneLoaderTest, SceneThatFailsToBuildLeavesTheOldOneInPlace) {
    current = loader.LoadSceneAsync("Camp");
    Finish();
    // Drops the entries of Camp's own load, so whatever appears later was caused by the broken
    // one.
    journal.clear();
    engine::LogCapture log;
    current = loader.LoadSceneAsync("Broken");
    Finish();
    EXPECT_FALSE(current.Succeeded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene \"Broken\" not loaded"));
    EXPECT_TRUE(journal.empty());  // the camp was never unloaded
    EXPECT_EQ(loader.ActiveSceneName(), "Camp");
    EXPECT_EQ(world.FindScene("Broken"), nullptr);
}

TEST_F(SceneLoaderTest, ThrowingSceneSetupFailsTheLoadInsteadOfLeavingItPending) {
    // Replaces the fixture's callback, so this test gets no "setup:" entries.
    loader.SetSceneSetup([](engine::Scene&) { throw std::runtime_error("no container"); });
    engine::LogCapture log;
    current = loader.LoadSceneAsync("Camp");
    Finish();
    EXPECT_TRUE(current.IsDone());
    EXPECT_FALSE(current.Succeeded());
    // The text of the exception becomes the handle's error and the end of the logged line.
    EXPECT_EQ(current.Error(), "no container");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene \"Camp\" not loaded: no container"));
    // Counts one entry instead of expecting an empty journal, because a single load unloads the
    // old scene before setup runs.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "awake:camp"), 0)
        << "nothing wakes without its services";
}

}  // namespace

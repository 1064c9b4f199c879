/*
 * Drives a World through unloading, swapping, refusing and reparenting, and checks which objects
 * live on, in what order their callbacks run and what is logged. Recorder components append an
 * object's name and the callback to a journal vector owned by the test, so order can be compared
 * as a list of strings. The journal is cleared after setup, so it then holds just the callbacks of
 * the step under test. It is declared before the World and so outlives it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/scene/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

TEST(SceneTest, UnloadDisablesThenDestroysAllButSurvivors) {
    std::vector<std::string> journal;
    World world;
    Scene& level = world.CreateScene("level");
    ASSERT_TRUE(world.SetActiveScene(level));
    std::vector<std::pair<Scene*, Scene*>> changes;
    // Subscribed after level became active, so the switch made by the setup is not in the list.
    world.ActiveSceneChanged.Subscribe(
        [&](Scene* from, Scene* to) { changes.emplace_back(from, to); });

    GameObject* enemy = world.CreateGameObject("enemy");
    // The weapon gets its Recorder before its parent does, so the order expected below follows the
    // hierarchy, not the order in which components were added.
    world.CreateGameObject("weapon", *enemy->transform())->AddComponent<Recorder>(journal);
    enemy->AddComponent<Recorder>(journal);
    GameObject* pools = world.CreateGameObject("pools");
    pools->AddComponent<Recorder>(journal);
    GameObject* music = world.CreateGameObject("music");
    GameObject* track = world.CreateGameObject("track", *music->transform());
    track->AddComponent<Recorder>(journal);
    {
        LogCapture log;
        world.DontDestroyOnLoad(*track);  // a child: its root is kept
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a root"));
    }
    EXPECT_TRUE(track->SurvivesSceneLoads());
    EXPECT_EQ(world.PersistentScene().RootObjects(), std::vector<GameObject*>{music});
    Ref<GameObject> enemyRef(enemy);
    journal.clear();

    world.UnloadScene(level);

    // The whole scene is disabled before the first OnDestroy, parents ahead of children and roots
    // in creation order.
    EXPECT_THAT(journal, ElementsAre("enemy.OnDisable", "weapon.OnDisable", "pools.OnDisable",
                                     "enemy.OnDestroy", "weapon.OnDestroy", "pools.OnDestroy"));
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_FALSE(enemyRef);
    EXPECT_EQ(level.RootCount(), 0);
    EXPECT_FALSE(track->Destroyed());
    EXPECT_EQ(world.ActiveScene()->Name(), "Untitled");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(&level, world.ActiveScene()));
    world.FreeDestroyed();
    EXPECT_EQ(world.ObjectCount(), 2u);
    EXPECT_EQ(world.FindScene("level"), nullptr);
}

// A scene swap: the next scene is built dormant, the old one unloaded, and only then does
// the next wake and get announced.
TEST(SceneTest, SwapUnloadsTheOldSceneBeforeTheNewOneWakesAndAnnouncesOnce) {
    std::vector<std::string> journal;
    World world;
    Scene& level = world.CreateScene("level");
    ASSERT_TRUE(world.SetActiveScene(level));
    world.CreateGameObject("camera", &level)->AddComponent<Recorder>(journal);
    world.CreateGameObject("player", &level)->AddComponent<Recorder>(journal);
    std::vector<std::pair<Scene*, Scene*>> changes;
    world.ActiveSceneChanged.Subscribe(
        [&](Scene* from, Scene* to) { changes.emplace_back(from, to); });
    journal.clear();

    Scene* next = nullptr;
    {
        // The two guards are released in reverse order of declaration: dormant goes first, so
        // newCamera wakes while the announcement is still held, then hold lets it out.
        auto hold = world.HoldActiveSceneChange();
        auto dormant = world.Dormant();
        next = &world.CreateScene("next");
        world.CreateGameObject("newCamera", next)->AddComponent<Recorder>(journal);
        // With Untitled gone too, next is the one scene left to take over when level is unloaded.
        world.UnloadScene(*world.FindScene("Untitled"));
        world.UnloadScene(level);
        EXPECT_EQ(world.ActiveScene(), next);
        EXPECT_TRUE(changes.empty());  // held
        EXPECT_THAT(journal, ElementsAre("camera.OnDisable", "player.OnDisable", "camera.OnDestroy",
                                         "player.OnDestroy"));
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("newCamera.Awake", "newCamera.OnEnable"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(&level, next));
}

TEST(SceneTest, RefusesWhatWouldLeaveNoSceneOrBreakTheRules) {
    World world;
    Scene& only = *world.ActiveScene();
    LogCapture log;
    world.UnloadScene(only);
    world.UnloadScene(world.PersistentScene());
    EXPECT_FALSE(world.SetActiveScene(world.PersistentScene()));
    EXPECT_TRUE(only.IsLoaded());
    // One line for each refusal above: unloading the last ordinary scene, unloading the persistent
    // scene, and making the persistent scene active.
    EXPECT_EQ(log.Count("cannot"), 3);

    Scene& level = world.CreateScene("level");
    world.UnloadScene(level);
    EXPECT_FALSE(world.SetActiveScene(level));
    // An unloaded scene takes no new objects, so the stray lands in the active scene instead.
    GameObject* stray = world.CreateGameObject("stray", &level);
    EXPECT_EQ(stray->GetScene(), &only);
    EXPECT_THAT(world.LoadedScenes(), ElementsAre(&only, &world.PersistentScene()));
}

TEST(SceneTest, ReparentingMovesObjectsBetweenScenes) {
    World world;
    Scene& level = world.CreateScene("level");
    GameObject* holder = world.CreateGameObject("holder", &level);
    GameObject* item = world.CreateGameObject("item");
    GameObject* part = world.CreateGameObject("part", *item->transform());
    item->transform()->SetParent(holder->transform());
    EXPECT_EQ(part->GetScene(), &level);
    EXPECT_EQ(world.ActiveScene()->RootCount(), 0);
    item->transform()->SetParent(nullptr);
    // Leaving a parent makes item a root of the scene it is in, not of the active one; holder and
    // item give the count of 2.
    EXPECT_EQ(part->GetScene(), &level);
    EXPECT_EQ(level.RootCount(), 2);
    world.UnloadScene(level);
    EXPECT_TRUE(part->Destroyed());
}

}  // namespace
}  // namespace engine

/*
 * Tests how the scene service runs a change from the request to the finished scene, using the
 * recording fixture. Most tests first settle in Intro, then request a change and drive it by hand:
 * the curtain's callback starts it when a fade was asked for, and stepped frames carry it to its
 * end. The journal shows the order of steps, while the service, the static Scene state and the
 * captured log show the outcome. Refused, failed and delayed changes are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "foundation/scenes/Intro.h"
#include "hub/camp/CampHubScene.h"

namespace game::scenes_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneServiceTest : public SceneServiceFixture {
protected:
    // Loads "Intro" first, so a scene is current and ready before the change under test.
    void StartInIntro() {
        // The default arguments ask for no curtain, so the change needs only frames and no
        // CompleteFade.
        service->LoadScene("Intro");
        ASSERT_TRUE(FinishChange());
        // Removes the lines of the Intro load, as the tests compare the journal with complete
        // lists.
        journal.clear();
    }
};

TEST_F(SceneServiceTest, ChangeRunsItsStepsInOrder) {
    StartInIntro();
    // Set away from 1 so that the value of 1 read after the change proves that the change restored
    // it.
    engine::Time::SetTimeScale(0.25F);
    float faded = 0.0F;
    bool tweenCompleted = false;
    // Ten seconds long, so it is still running when the change begins and can only end early by
    // being killed.
    engine::Tween tween =
        engine::TweenManager::Current()
            .To<float>([&] { return faded; }, [&](const float& v) { faded = v; }, 1.0F, 10.0F)
            .OnComplete([&] { tweenCompleted = true; });
    service->OnSceneChangeStarted().Subscribe([&] {
        journal.push_back("started");
        // Registered once the change has started, so the callback is held back until the new scene
        // is ready.
        Scene::Ready([&] { journal.push_back("ready callback"); });
    });
    service->OnSceneChangeFinished().Subscribe([&] { journal.push_back("finished"); });
    // Handlers run in the order they subscribed, and this one must come after the first in the
    // journal.
    service->OnSceneChangeFinished().Subscribe([&] { journal.push_back("caller's done"); });

    service->LoadScene("CampHub", true, 0.3F);
    // With a curtain, nothing but the fade happens before its callback, although the service
    // already counts as changing.
    EXPECT_THAT(journal, ElementsAre("curtain 0.3 with indicator"));
    EXPECT_TRUE(service->ChangingScene());

    curtain.CompleteFade();
    EXPECT_THAT(journal, ElementsAre("curtain 0.3 with indicator", "started",
                                     "scope Load scene CampHub", "stoppable routines stopped"));
    EXPECT_FALSE(tween.IsActive());
    // The tween was stopped without its completion callback, so code waiting for that callback is
    // not run in the middle of a change.
    EXPECT_FALSE(tweenCompleted);
    EXPECT_FLOAT_EQ(service->NormalizedProgress(), 1.0F);  // no load yet: one frame first
    loop.Step(0.1F);
    EXPECT_FLOAT_EQ(service->NormalizedProgress(), 0.0F);

    journal.clear();
    ASSERT_TRUE(FinishChange());
    // The order matters to callers: the container exists before the scene is announced, ready
    // callbacks run before the two analytics events, and the finished event comes last, when the
    // scene is initialized.
    EXPECT_THAT(journal,
                ElementsAre("container CampHub", "<b>[Scene]</b> Scene was changed to CampHub",
                            "ready callback", "resource state sent", "load time sent",
                            "Initialized CampHubScene", "finished", "caller's done"));
    EXPECT_NE(dynamic_cast<CampHubScene*>(service->CurrentScene()), nullptr);
    EXPECT_EQ(service->GetCurrentSceneName(), "CampHub");
    EXPECT_FALSE(service->IsBooting());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0F);
    EXPECT_FLOAT_EQ(service->NormalizedProgress(), 1.0F);
    EXPECT_EQ(service->CurrentScene()->MapName(), "Camp");
}

TEST_F(SceneServiceTest, IntroHandsOverItsUiManagerAndSendsNoLoadAnalytics) {
    service->LoadScene("Intro");
    ASSERT_TRUE(FinishChange());
    EXPECT_NE(dynamic_cast<Intro*>(service->CurrentScene()), nullptr);
    // The provider must hold the very object bound in the scene's container, so addresses are
    // compared.
    EXPECT_EQ(uiManagerProvider.UIManager, ui.get());
    EXPECT_TRUE(service->IsBooting());
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("resource state sent")));
    EXPECT_THAT(journal, ::testing::Contains("Initialized Intro"));
}

TEST_F(SceneServiceTest, RequestDuringAChangeIsRefusedAndLeavesItAlone) {
    StartInIntro();
    service->LoadScene("CampHub");
    engine::LogCapture log;
    // This request asks for a curtain and the running one did not, so a callback in pending would
    // show that the refused request had got through.
    service->LoadScene("TutorialZone", true, 0.5F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Scene change already in progress, can't load scene TutorialZone"));
    EXPECT_EQ(curtain.pending, nullptr);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(service->GetCurrentSceneName(), "CampHub");
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("container TutorialZone")));
}

TEST_F(SceneServiceTest, ReadyRunsAtOnceWhileASceneIsReadyAndWaitsDuringAChange) {
    StartInIntro();
    int calls = 0;
    Scene::Ready([&] { ++calls; });
    // Intro is ready, so the callback runs inside the call and needs no frame.
    EXPECT_EQ(calls, 1);

    service->LoadScene("TutorialZone");
    Scene::Ready([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Scene::IsReady());
    ASSERT_TRUE(FinishChange());
    // Two calls in all: the waiting callback ran once, and the earlier one was not run again for
    // the new scene.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Scene::IsReady());
}

TEST_F(SceneServiceTest, CurrentSceneGetsTheFrameOnlyWhileNoChangeRuns) {
    StartInIntro();
    service->Tick();
    EXPECT_EQ(ui->processed, 1);
    service->LoadScene("CampHub");
    // The tick reaches the service, but the count stays at one because the old scene gets no
    // frames while a change runs.
    service->Tick();
    EXPECT_EQ(ui->processed, 1);
}

TEST_F(SceneServiceTest, LoadWithoutAutomaticActivationWaitsForPermission) {
    StartInIntro();
    service->LoadScene("CampHub", false, 0.5F, engine::SceneLoadMode::Single, false);
    // Ten frames, one second, are enough to read the scene. More frames would not help, as the
    // last argument above withholds activation.
    loop.RunFrames(10, 0.1F);
    EXPECT_TRUE(service->ChangingScene());
    EXPECT_EQ(service->GetCurrentSceneName(), "Intro");
    EXPECT_FLOAT_EQ(service->NormalizedProgress(), 1.0F);  // read and waiting

    service->SetAllowSceneActivation(true);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(service->GetCurrentSceneName(), "CampHub");
    // The permission does not carry over: it is false again once the change is done, so another
    // held load would need its own.
    EXPECT_FALSE(service->AllowSceneActivation());
}

TEST_F(SceneServiceTest, FailedLoadStillFinishesOnTheOldScene) {
    StartInIntro();
    Scene* intro = service->CurrentScene();
    bool finished = false;
    service->OnSceneChangeFinished().Subscribe([&] { finished = true; });
    engine::LogCapture log;
    service->LoadScene("Nowhere");
    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(finished);
    // The same object as before, not a newly loaded Intro.
    EXPECT_EQ(service->CurrentScene(), intro);
    EXPECT_EQ(service->GetCurrentSceneName(), "Intro");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene \"Nowhere\" not loaded"));
}

TEST_F(SceneServiceTest, FailureInsideAChangeEndsItSoLaterChangesRun) {
    StartInIntro();
    // Without a curtain the started event is raised inside LoadScene, so the exception arises
    // there and the change is already over when the call returns.
    const engine::SubscriptionId failing = service->OnSceneChangeStarted().Subscribe(
        [] { throw std::runtime_error("listener broke"); });
    engine::LogCapture log;
    service->LoadScene("CampHub");
    EXPECT_FALSE(service->ChangingScene());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "listener broke"));

    // The listener has to go first, or it would end the second change in the same way.
    service->OnSceneChangeStarted().Unsubscribe(failing);
    service->LoadScene("CampHub");
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(service->GetCurrentSceneName(), "CampHub");
}

}  // namespace
}  // namespace game::scenes_test

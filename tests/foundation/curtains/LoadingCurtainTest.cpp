/*
 * Steps a world frame by frame and checks how a LoadingCurtain changes its alpha, its content and
 * its completion callbacks. Make builds the object tree while the world is dormant, sets the
 * fields, injects the dependencies and lets the components wake when it returns. Tests then call
 * the curtain and advance time with Run or a single loop step. Callbacks made by Count add to a
 * shared counter, which shows whether a fade completed, was still running or was dropped.
 */
#include <gtest/gtest.h>

#include "CurtainFixture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/curtains/LoadingCurtain.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace game::curtains_test {
namespace {

class LoadingCurtainTest : public CurtainFixture {
protected:
    LoadingCurtainTest() {
        // Bound before Build so that injection in Make can supply it; a GameplayFade registers
        // itself there.
        container.Bind<GameplayFadeProvider>().FromInstance(provider);
        container.Build();
        curtain = &Make<LoadingCurtain>("Loading Curtain");
    }

    // The cover with its content, indicator and cut-out transition, woken once wired.
    template <typename T>
    T& Make(const std::string& name) {
        // Held until Make returns. Without it, components could wake before their fields are set
        // and their dependencies injected.
        auto dormant = world.Dormant();
        engine::GameObject* root = world.CreateGameObject(name);
        auto* cover = root->AddComponent<engine::CanvasGroup>();
        // Neither transparent nor opaque, so the test that expects 0 at the start proves that the
        // curtain sets it.
        cover->SetAlpha(0.7F);
        engine::GameObject* content = world.CreateGameObject("Content", *root->transform());
        engine::GameObject* holder = world.CreateGameObject("Holder", *content->transform());
        engine::GameObject* icon = world.CreateGameObject("Icon", *holder->transform());
        engine::GameObject* cutout = world.CreateGameObject("Cutout", *root->transform());
        auto* cutoutGroup = cutout->AddComponent<engine::CanvasGroup>();
        cutoutGroup->SetBlocksRaycasts(false);
        cutout->AddComponent<engine::AnimationPlayer>();
        auto* transition = cutout->AddComponent<CutoutTransition>();
        transition->fadeClip = engine::animation_test::Transition(cutoutClip);
        // Starts inactive and without blocking raycasts, so the cut-out test can see both being
        // switched on.
        cutout->SetActive(false);
        T* made = root->AddComponent<T>();
        made->curtain = cover;
        made->curtainContent = content;
        made->loadingIndicatorHolder = holder->AddComponent<engine::CanvasGroup>();
        made->loadingIndicatorIcon = icon->transform();
        made->cutoutTransition = transition;
        container.Instantiator().InjectGameObject(*root);
        return *made;
    }

    float Alpha() const { return curtain->curtain->Alpha(); }
    bool ContentActive() const { return curtain->curtainContent->ActiveSelf(); }

    // Default member initializers run before the constructor body, so the clip already exists when
    // the body calls Make.
    std::shared_ptr<engine::AnimationClip> cutoutClip =
        engine::animation_test::MakeClip("Cutout", 0.5F, false);
    GameplayFadeProvider provider;
    LoadingCurtain* curtain = nullptr;
    int completions = 0;
    ILoadingCurtain::Callback Count() {
        return [this] { ++completions; };
    }
};

TEST_F(LoadingCurtainTest, StartsTransparentAndShowsAtOnceWithoutAFade) {
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(curtain->IsVisible());
    // The second pass shows a curtain that is already opaque, and it must still set the indicator
    // and call back.
    for (const bool indicator : {false, true}) {
        curtain->Show(0.0F, Count(), indicator);
        EXPECT_FLOAT_EQ(Alpha(), 1.0F);
        EXPECT_FLOAT_EQ(curtain->loadingIndicatorHolder->Alpha(), indicator ? 1.0F : 0.0F);
        EXPECT_TRUE(ContentActive());
    }
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(curtain->IsVisible());
}

TEST_F(LoadingCurtainTest, FadeInRestartsFromTransparentAndRunsOnUnscaledTime) {
    // Starts from opaque so that the 0 expected right after the next Show proves a restart.
    curtain->Show(0.0F, {}, false);
    // With the scale at zero, a fade on scaled time would never move.
    engine::Time::SetTimeScale(0.0F);
    curtain->Show(0.5F, Count(), true);
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    Run(0.25F);
    EXPECT_GT(Alpha(), 0.0F);
    // Halfway through, in-sine gives 1 - cos(45°), about 0.29, where a linear fade would give 0.5.
    EXPECT_LT(Alpha(), 0.5F);  // in-sine: slow start
    EXPECT_EQ(completions, 0);
    Run(0.3F);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingCurtainTest, FadeOutWaitsBrieflyUnlessInstantAndDeactivatesTheContent) {
    curtain->Show(0.0F, {}, false);
    curtain->Hide(0.4F, Count());
    Run(0.2F);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
    // Still opaque at 0.2 s and finished by 0.65 s with a 0.4 s fade, so the wait is between about
    // 0.2 and 0.25 s.
    Run(0.45F);
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(ContentActive());
    EXPECT_EQ(completions, 1);

    curtain->Show(0.0F, {}, false);
    // Zero duration skips the wait but is not synchronous: the callback and the change of alpha
    // arrive with the next frame.
    curtain->Hide(0.0F, Count());
    EXPECT_EQ(completions, 1);
    loop.Step(0.05F);
    EXPECT_FLOAT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(ContentActive());
    EXPECT_EQ(completions, 2);

    curtain->Hide(0.4F, Count());  // already transparent
    Run(1.0F);
    EXPECT_EQ(completions, 2);
}

TEST_F(LoadingCurtainTest, NewFadeKillsTheRunningOneWithoutItsCompletion) {
    // Covers both an immediate Show and an animated one as the call that interrupts.
    for (const float showFade : {0.0F, 0.3F}) {
        SCOPED_TRACE(showFade);
        curtain->Show(0.0F, {}, false);
        int hidden = 0;
        curtain->Hide(0.4F, [&] { ++hidden; });
        // 0.3 s is past the initial wait and inside the 0.4 s fade, so Show meets a running fade.
        // The later 1 s is long enough for the old fade to have ended if it had survived.
        Run(0.3F);
        curtain->Show(showFade, {}, false);
        Run(1.0F);
        EXPECT_FLOAT_EQ(Alpha(), 1.0F);
        EXPECT_EQ(hidden, 0);
    }
}

TEST_F(LoadingCurtainTest, IndicatorSpinsOnUnscaledTime) {
    engine::Time::SetTimeScale(0.0F);
    loop.Step(0.5F);
    curtain->Tick();
    // One tick after a half-second frame turns the icon back by 35 degrees: 360 - 35 = 325.
    EXPECT_NEAR(curtain->loadingIndicatorIcon->LocalEulerAngles().z, 325.0F, 1e-3F);
}

TEST_F(LoadingCurtainTest, CutoutCoversAndCallsBackAfterItsClip) {
    EXPECT_FLOAT_EQ(curtain->GetCutoutTransitionDuration(), 0.5F);
    curtain->ShowCutout(Count());
    EXPECT_TRUE(curtain->cutoutTransition->gameObject()->ActiveSelf());
    EXPECT_TRUE(curtain->cutoutTransition->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_FALSE(ContentActive());
    // The cover is opaque from the moment of the call; the callback alone waits for the clip.
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
    Run(0.4F);
    EXPECT_EQ(completions, 0);
    Run(0.15F);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingCurtainTest, ASecondFocusMidClipRestartsItAndTheFirstDelayEndsTheCutout) {
    CutoutTransition& cutout = *curtain->cutoutTransition;
    auto* player = cutout.GetComponent<engine::AnimationPlayer>();
    int first = 0;
    int second = 0;
    curtain->ShowCutout([&] { ++first; });
    Run(0.3F);
    // A fatal check, because the state of the current clip is dereferenced next.
    ASSERT_EQ(player->CurrentClip(), cutoutClip.get());
    ASSERT_GT(player->CurrentState()->NormalizedTime(), 0.5F);
    cutout.Focus([&] { ++second; });
    EXPECT_FLOAT_EQ(player->CurrentState()->NormalizedTime(), 0.0F);
    Run(0.25F);
    // The first delay began at 0 s and ends at 0.5 s; the second began at 0.3 s and ends at 0.8 s.
    // At 0.55 s the first has fired and switched the object off, although the restarted clip is
    // halfway through.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(cutout.gameObject()->ActiveSelf());
    EXPECT_FALSE(cutout.GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    Run(0.3F);
    // At 0.85 s the second callback still arrives, even though its object is inactive.
    EXPECT_EQ(second, 1);
}

TEST_F(LoadingCurtainTest, GameplayFadeRegistersItselfAndIsForgottenOnceDestroyed) {
    GameplayFade& fade = Make<GameplayFade>("Fade");
    ASSERT_EQ(provider.GameplayFade.Get(), static_cast<IGameplayFade*>(&fade));
    provider.GameplayFade->Show(0.0F, Count(), false);
    EXPECT_EQ(completions, 1);
    fade.gameObject()->Destroy();
    // The provider must return null straight after Destroy, with no frame stepped in between.
    EXPECT_EQ(provider.GameplayFade.Get(), nullptr);
}

}  // namespace
}  // namespace game::curtains_test

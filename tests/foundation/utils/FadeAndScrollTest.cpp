/*
 * Tests fades of a CanvasGroup and vertical scrolling to an element, both driven by tweens. Each
 * fixture builds a small UI scene, calls the helper, then advances time with scene.Run and looks
 * at the final state and the callback count in done. Fades register their tween in a TweenGroup,
 * which can kill them early; scrolls are inspected through the TweenManager.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/FadeExtensions.h"
#include "foundation/utils/ScrollExtensions.h"
#include "foundation/utils/TweenGroup.h"

namespace game {
namespace {

class FadeTest : public ::testing::Test {
protected:
    // The reference is bound to a component that lives in scene, so scene must stay declared
    // before group for it to exist by then.
    FadeTest() : group(*scene.AddRect("Panel").gameObject()->AddComponent<engine::CanvasGroup>()) {}

    engine::UiTestScene scene;
    engine::CanvasGroup& group;
    TweenGroup tweens;
    int done = 0;
};

TEST_F(FadeTest, HidingAnInvisibleGroupFinishesAtOnceWithoutATween) {
    group.SetAlpha(0.0f);
    // At zero alpha there is nothing to fade, so the flags are set and the callback runs inside
    // this call, before any frame. Callers must be ready for that.
    Extensions::Hide(group, 0.3f, tweens, [this] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(&group));
}

TEST_F(FadeTest, HidingAVisibleGroupSetsTheFlagsWhenTheFadeEnds) {
    // The two trailing flags are the final interactable and raycast-blocking values, as the last
    // two checks show.
    Extensions::Hide(
        group, 0.3f, tweens, [this] { ++done; }, false, true);
    EXPECT_EQ(tweens.Count(), 1u);
    // The two runs of 0.2 seconds fall on either side of the 0.3 second end, so the flags are seen
    // both before and after it.
    scene.Run(0.2f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(group.Interactable());
    scene.Run(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(FadeTest, ShowingAVisibleGroupStillFadesBeforeItFinishes) {
    group.SetInteractable(false);
    Extensions::Show(group, 0.3f, tweens, [this] { ++done; });
    EXPECT_EQ(done, 0);
    // Unlike Hide on an invisible group, Show takes no shortcut when the group is already visible:
    // the callback still waits the full 0.3 seconds.
    scene.Run(0.2f);
    EXPECT_EQ(done, 0);
    scene.Run(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(group.Interactable());
}

TEST_F(FadeTest, AKilledGroupIsEmptyAndTakesNewTweens) {
    Extensions::Show(group, 0.3f, tweens, [this] { ++done; });
    // Killing without completing drops the callback for good, so done stays 0 even after the
    // fade's time has passed.
    tweens.Kill();
    EXPECT_EQ(tweens.Count(), 0u);
    scene.Run(0.5f);
    EXPECT_EQ(done, 0);

    tweens.Kill();  // nothing left: harmless
    Extensions::Hide(group, 0.3f, tweens);
    EXPECT_EQ(tweens.Count(), 1u);
    // With true the tween jumps to its end first, so alpha is 0 without a single frame being run.
    tweens.Kill(true);  // completed first
    EXPECT_EQ(group.Alpha(), 0.0f);
}

class ScrollTest : public ::testing::Test {
protected:
    static constexpr float VIEWPORT_HEIGHT = 200.0f;

    ScrollTest() {
        engine::RectTransform& root = scene.AddRect("Scroll");
        scroll = root.gameObject()->AddComponent<engine::ScrollRect>();
        viewport = &scene.AddRect("Viewport", &root);
        viewport->SetSizeDelta({300.0f, VIEWPORT_HEIGHT});
        content = &scene.AddRect("Content", viewport);
        content->SetSizeDelta({300.0f, 5000.0f});
        element = &scene.AddRect("Element", content);
        scroll->viewport = viewport;
        scroll->content = content;
        scroll->movementType = engine::MovementType::Unrestricted;
    }

    // Places the element so that the content must move `distance` pixels to centre it.
    void PlaceElementAt(float distance) {
        // The viewport's middle lies 100 pixels below its top. For a distance of 100 the element
        // goes to y -200, and moving the content up by 100 brings it to that middle.
        element->SetAnchoredPosition({0.0f, -(distance + VIEWPORT_HEIGHT * 0.5f)});
    }
    void Scroll(bool instant = false) {
        Extensions::ScrollToElementVertical(
            *element, *scroll, *content, curve, [this] { ++done; }, true, 0.0f, false, instant);
    }

    engine::UiTestScene scene;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* element = nullptr;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int done = 0;
};

TEST_F(ScrollTest, DurationGrowsWithTheDistanceWithinItsBounds) {
    struct Case {
        float distance;
        float seconds;
    };
    // The expected times fit 800 pixels per second held between 0.42 and 1.2 seconds: 500 gives
    // 0.625, 100 would give 0.125 and is raised to 0.42, and 2000 would give 2.5 and is cut to
    // 1.2. Distances of 50 and below take no time at all.
    for (const Case& c : {Case{30.0f, 0.0f}, Case{50.0f, 0.0f}, Case{100.0f, 0.42f},
                          Case{500.0f, 0.625f}, Case{2000.0f, 1.2f}}) {
        EXPECT_FLOAT_EQ(Extensions::VerticalScrollDuration(c.distance), c.seconds) << c.distance;

        PlaceElementAt(c.distance);
        Scroll();
        const auto running = engine::TweenManager::Current().ActiveTweens();
        // Even a scroll of zero duration creates a tween. Exactly one may be active, so the
        // previous case must have finished.
        ASSERT_EQ(running.size(), 1u);
        EXPECT_FLOAT_EQ(running.front().Duration(), c.seconds) << c.distance;
        EXPECT_TRUE(running.front().IsUnscaled());
        // Longer than the 1.2 second maximum, so each scroll ends before the next case starts.
        scene.Run(1.3f);
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.distance);
    }
    EXPECT_EQ(done, 5);
}

TEST_F(ScrollTest, AnInstantScrollJumpsAndNeverCallsBack) {
    PlaceElementAt(700.0f);
    // A leftover velocity would carry the content past its target, so the jump has to clear it.
    scroll->SetVelocity({0.0f, 900.0f});
    Scroll(true);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 700.0f);
    EXPECT_EQ(scroll->Velocity(), engine::Vector2::zero);
    // Running on shows that the callback is not merely delayed; code that needs a signal cannot
    // rely on it for instant scrolls.
    scene.Run(2.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine::TweenManager::Current().ActiveCount(), 0);
}

}  // namespace
}  // namespace game

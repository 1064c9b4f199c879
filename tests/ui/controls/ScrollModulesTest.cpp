/*
 * Checks three kinds of scrolling behaviour: a slow list pulled onto a row, a nested list that
 * passes sideways drags to the page around it, and two-finger zooming. The snap tests use the
 * shared recycling list, and the other two fixtures build small scenes of their own. Pointer
 * handlers are called directly, in the order a real drag would bring them, with frames stepped
 * where speed or touches matter. Time scale and touch input are global, so the fixtures reset what
 * they use when they are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "tests/ui/controls/RecyclingListFixture.h"
#include "ui/controls/NestableScrollRect.h"
#include "ui/controls/PinchScrollRect.h"
#include "ui/controls/SimpleSnapModule.h"

namespace game::testing {
namespace {

// Row 1 of the list starts at 110: a list resting at 150 is pulled up onto it.
class SimpleSnapModuleTest : public RecyclingListFixture {
protected:
    SimpleSnapModuleTest() {
        snap = list->gameObject()->AddComponent<SimpleSnapModule>();
        // A list moving at 100 units a second or faster is left alone; at 60 frames a second that
        // is under 2 units a frame.
        snap->velocityThreshold = 100.0F;
        snap->timeLerp = 0.25F;
        Frames(2);
    }
    // The list's gap to row 1 after each frame.
    std::vector<float> Gaps(int frames) {
        std::vector<float> gaps;
        for (int i = 0; i < frames; ++i) {
            Frames();
            // Row 1 starts at 110: top padding 20, one row of 80 and spacing 10.
            gaps.push_back(list->ScrollPosition() - 110.0F);
        }
        return gaps;
    }
    SimpleSnapModule* snap = nullptr;
};

TEST_F(SimpleSnapModuleTest, ASlowListIsPulledAFractionOfTheGapUntilItRestsOnTheRow) {
    list->SetScrollPosition(150.0F);
    // The jump counts as fast, so the gap stays 40. The next frame is still and takes a quarter
    // off, leaving 30. Those 10 units in one frame are 600 a second, so the third frame waits, and
    // the fourth goes from 30 to 22.5.
    const std::vector<float> gaps = Gaps(3);
    EXPECT_FLOAT_EQ(gaps[0], 40.0F) << "the jump itself is fast: not pulled";
    EXPECT_FLOAT_EQ(gaps[1], 30.0F) << "a quarter of the gap";
    EXPECT_FLOAT_EQ(gaps[2], 30.0F) << "the pull itself was fast";
    EXPECT_FLOAT_EQ(Gaps(1).back(), 22.5F);
    Gaps(120);
    // Each pull takes a fraction of what is left, so the list closes in on the row without landing
    // exactly; hence the tolerance of 1.
    EXPECT_NEAR(list->ScrollPosition(), 110.0F, 1.0F);
    EXPECT_EQ(snap->SelectedIndex(), 1);
}

TEST_F(SimpleSnapModuleTest, ADragOrAPausedGameLeavesTheListWhereItIs) {
    engine::PointerEventData drag;
    // The drag begins before the list is moved, so no frame passes in which the module could pull
    // it.
    snap->OnBeginDrag(drag);
    list->SetScrollPosition(150.0F);
    EXPECT_FLOAT_EQ(Gaps(10).back(), 40.0F);
    EXPECT_EQ(snap->SelectedIndex(), -1);
    snap->OnEndDrag(drag);

    // The clock stops right after the drag ends, with no frame between them, so the pull cannot
    // begin early. Speed is distance over elapsed time, and none elapses here.
    engine::Time::SetTimeScale(0.0F);
    EXPECT_FLOAT_EQ(Gaps(10).back(), 40.0F) << "no speed to judge by";
    engine::Time::SetTimeScale(1.0F);
    Gaps(60);
    EXPECT_NEAR(list->ScrollPosition(), 110.0F, 1.0F);
}

TEST_F(SimpleSnapModuleTest, AnEmptyListIsNotPulled) {
    controller->count = 0;
    list->ReloadData(0.0F).Forget();
    // An empty list rests at 0, which reads as a gap of -110. The ten frames also give the
    // forgotten reload time to finish.
    EXPECT_FLOAT_EQ(Gaps(10).back(), -110.0F);
    EXPECT_EQ(snap->SelectedIndex(), -1);
}

// A vertical list on a horizontal page, both 400 high.
class NestableScrollRectTest : public ::testing::Test {
protected:
    NestableScrollRectTest() {
        engine::RectTransform& pageRect = scene.AddRect("Page");
        pageRect.SetSizeDelta({1000.0F, 400.0F});
        engine::RectTransform& pageContent = scene.AddRect("Pages", &pageRect);
        pageContent.SetSizeDelta({3000.0F, 400.0F});
        // The list lies inside the page's content, which puts the page among its ancestors, where
        // a drag can be passed up to it.
        engine::RectTransform& listRect = scene.AddRect("List", &pageContent);
        listRect.SetSizeDelta({300.0F, 400.0F});
        engine::RectTransform& listContent = scene.AddRect("Rows", &listRect);
        listContent.SetSizeDelta({300.0F, 2000.0F});
        page = pageRect.gameObject()->AddComponent<engine::ScrollRect>();
        page->content = &pageContent;
        page->vertical = false;
        // Without limits at the edges, a passed-on drag moves the page from its starting place in
        // either direction.
        page->movementType = engine::MovementType::Unrestricted;
        list = listRect.gameObject()->AddComponent<NestableScrollRect>();
        list->content = &listContent;
        list->horizontal = false;
        list->movementType = engine::MovementType::Unrestricted;
        scene.Step();
    }
    ~NestableScrollRectTest() override { engine::Time::ResetForTests(); }

    engine::UiTestScene scene;
    engine::ScrollRect* page = nullptr;
    NestableScrollRect* list = nullptr;
};

TEST_F(NestableScrollRectTest, ADragAlongTheAxisTheListCannotScrollMovesThePage) {
    // The page gets the drag only if the sideways part is strictly larger: 30 against 5 goes to
    // it, while 5 against 30 and the tie of 10 against 10 stay with the list.
    const struct {
        engine::Vector2 delta;
        bool pageDrags;
    } cases[] = {
        {{30.0F, 5.0F}, true},    // sideways
        {{5.0F, -30.0F}, false},  // upwards
        {{10.0F, 10.0F}, false},  // exactly diagonal
    };
    for (const auto& c : cases) {
        engine::PointerEventData drag;
        drag.position = {960.0F, 540.0F};
        drag.delta = c.delta;
        list->OnInitializePotentialDrag(drag);
        list->OnBeginDrag(drag);
        EXPECT_EQ(page->Dragging(), c.pageDrags) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(list->Dragging(), !c.pageDrags) << c.delta.x << "," << c.delta.y;
        // Read after the drag has begun, so the comparison below sees just what OnDrag moved. The
        // pointer travels four deltas, 120 sideways in the first case.
        const float pageX = page->content->AnchoredPosition().x;
        drag.position += c.delta * 4.0F;
        list->OnDrag(drag);
        EXPECT_EQ(page->content->AnchoredPosition().x != pageX, c.pageDrags);
        list->OnEndDrag(drag);
        EXPECT_FALSE(page->Dragging());
        EXPECT_FALSE(list->Dragging());
        // The three cases share one list, so a route left over from the sideways drag would spoil
        // the next one.
        EXPECT_FALSE(list->RoutesToParent());
    }
}

// A large map with touch input switched on and the reported zoom steps recorded in order.
class PinchScrollRectTest : public ::testing::Test {
protected:
    PinchScrollRectTest() {
        engine::Input::SetTouchSupported(true);
        engine::RectTransform& rect = scene.AddRect("Map");
        rect.SetSizeDelta({1000.0F, 1000.0F});
        engine::RectTransform& content = scene.AddRect("Content", &rect);
        content.SetSizeDelta({3000.0F, 3000.0F});
        pinch = rect.gameObject()->AddComponent<PinchScrollRect>();
        pinch->content = &content;
        pinch->OnZoomDeltaChanged.Subscribe([this](float zoom) { zooms.push_back(zoom); });
    }
    ~PinchScrollRectTest() override {
        engine::Input::ResetForTests();
        engine::Time::ResetForTests();
    }
    // The order matters: the touch moves, a frame makes the move current, and then the drag
    // handler measures it. The first finger stays at 400, so the distance between the fingers is x
    // - 400.
    void MoveSecondTo(float x) {
        engine::Input::MoveTouch(1, {x, 500.0F});
        scene.Step();
        pinch->OnDrag(drag);
    }

    engine::UiTestScene scene;
    PinchScrollRect* pinch = nullptr;
    engine::PointerEventData drag;
    std::vector<float> zooms;
};

TEST_F(PinchScrollRectTest, TwoFingersZoomPastTheThresholdAndOneScrollsAgain) {
    engine::Input::BeginTouch(0, {400.0F, 500.0F});
    engine::Input::BeginTouch(1, {600.0F, 500.0F});
    scene.Step();
    pinch->OnBeginDrag(drag);
    EXPECT_FALSE(pinch->Dragging()) << "two fingers do not scroll";
    // This first drag has the fingers still 200 apart; the next widens the gap by 1.5, which is
    // below the threshold.
    pinch->OnDrag(drag);
    MoveSecondTo(601.5F);
    EXPECT_TRUE(zooms.empty()) << "still, then within 2 pixels";

    MoveSecondTo(640.0F);
    ASSERT_EQ(zooms.size(), 1U);
    // The change is 40, from 200 to 240, not 38.5 from the ignored move, so a move under the
    // threshold does not shift the starting distance. Smoothing takes off about 3.33, and 36.67 /
    // 60 gives a zoom of about 0.611.
    const float smoothed = 40.0F * (5.0F / 60.0F);
    EXPECT_NEAR(zooms[0], (40.0F - smoothed) / 60.0F, 1e-4F) << "apart: positive";
    // The distance falls from 240 to 160, so the sign turns.
    MoveSecondTo(560.0F);
    ASSERT_EQ(zooms.size(), 2U);
    EXPECT_LT(zooms[1], 0.0F) << "together: negative";

    engine::Input::EndTouch(1);
    // Frames pass between lifting the finger and the next drag, so that drag begins with a single
    // touch.
    scene.Step();
    scene.Step();
    pinch->OnBeginDrag(drag);
    pinch->OnDrag(drag);
    EXPECT_TRUE(pinch->Dragging()) << "one finger scrolls again";
    // The one-finger drag scrolls without adding a zoom step.
    EXPECT_EQ(zooms.size(), 2U);
}

}  // namespace
}  // namespace game::testing

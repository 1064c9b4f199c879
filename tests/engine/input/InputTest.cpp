/*
 * Feeds scripted touches, mouse, keys and axes into the static Input class and checks what a game
 * would read back. Touch, button and key changes are fed first and take effect at the next
 * NextFrame, which also ends one-frame states such as PointerDown. Since Input is shared by the
 * whole process, the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::ResetForTests(); }
    ~InputTest() override { Input::ResetForTests(); }
};

TEST_F(InputTest, TouchPhasesFollowFramesAndDrivePrimaryPointer) {
    struct Frame {
        const char* fed;
        int count;
        TouchPhase phase;
        Vector2 delta;
        bool down, held, up;
    };
    Input::BeginTouch(3, {10, 20});
    Input::NextFrame();
    const Frame expected[] = {
        {"begin", 1, TouchPhase::Began, {0, 0}, true, true, false},
        {"nothing", 1, TouchPhase::Stationary, {0, 0}, false, true, false},
        {"move", 1, TouchPhase::Moved, {5, -5}, false, true, false},
        {"end", 1, TouchPhase::Ended, {0, 0}, false, false, true},
    };
    // Each pass checks the current frame, then feeds the event for the next one, so the row named
    // "move" describes the result of what pass 1 fed. Going from (10, 20) to (15, 15) gives the
    // delta (5, -5).
    for (int i = 0; i < 4; ++i) {
        const Frame& f = expected[i];
        SCOPED_TRACE(f.fed);
        ASSERT_EQ(Input::TouchCount(), f.count);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 3);
        EXPECT_EQ(touch.phase, f.phase);
        EXPECT_EQ(touch.deltaPosition, f.delta);
        EXPECT_EQ(Input::PointerDown(), f.down);
        EXPECT_EQ(Input::PointerHeld(), f.held);
        EXPECT_EQ(Input::PointerUp(), f.up);
        if (i == 1) {
            Input::MoveTouch(3, {15, 15});
        } else if (i == 2) {
            // The ended touch is still reported for one frame, with PointerUp true, and is gone
            // after the following NextFrame.
            Input::EndTouch(3);
        }
        Input::NextFrame();
    }
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, MouseEdgesAxesAndKeys) {
    Input::SetMousePosition({7, 8});
    Input::SetMouseButton(0, true);
    Input::SetKey(KeyCode::LeftShift, true);
    Input::NextFrame();
    // With no touch present, mouse button 0 drives the primary pointer.
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_EQ(Input::PointerPosition(), Vector2(7, 8));
    // The down edge lasts a single frame, while the held state stays until the release.
    Input::NextFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    Input::SetMouseButton(0, false);
    Input::NextFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::PointerHeld());

    Input::SetAxis("Horizontal", 3.0f);
    Input::SetAxis("Vertical", -0.5f);
    // Axis values are limited on the way through: 3.0 reads back as 1.0, while -0.5 is unchanged.
    // They are readable without a NextFrame.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
    LogCapture capture;
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "axis Jump"));
}

TEST_F(InputTest, BadScriptsAreRefusedWithALog) {
    LogCapture capture;
    Input::MoveTouch(1, {1, 1});  // never began
    Input::BeginTouch(1, {0, 0});
    Input::BeginTouch(1, {0, 0});  // already down
    Input::NextFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(capture.Contains("is not down"));
    EXPECT_TRUE(capture.Contains("is already down"));
    // A bad index yields a touch in the Ended phase plus an error, so a caller that goes on sees
    // no live finger.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Ended);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no touch at index 5"));
}

TEST_F(InputTest, PinchDeltaIsTheFrameChangeOfTheFirstTwoFingersDistance) {
    struct Step {
        const char* fed;
        void (*feed)();
        float delta;
    };
    // The steps build on one another. The distance goes from 100 to 120 (+20), then to 90 (-30),
    // as finger 0 moves to x = 110 and finger 1 to x = 200. In the last step fingers 1 and 2 are
    // 500 apart, yet the delta is 0 because the pair has changed and the old 90 is no base for it.
    const Step steps[] = {
        {"one finger",
         [] {
             Input::BeginTouch(0, {100, 100});
         },
         0.0f},
        {"second finger lands",
         [] {
             Input::BeginTouch(1, {200, 100});
         },
         0.0f},
        {"apart by 20",
         [] {
             Input::MoveTouch(1, {220, 100});
         },
         20.0f},
        {"held still", [] {}, 0.0f},
        {"both move together by 30",
         [] {
             Input::MoveTouch(0, {110, 100});
             Input::MoveTouch(1, {200, 100});
         },
         -30.0f},
        {"a third finger does not count",
         [] {
             Input::BeginTouch(2, {500, 500});
         },
         0.0f},
        {"first finger lifted", [] { Input::EndTouch(0); }, 0.0f},
        {"one finger left after the end frame", [] { Input::EndTouch(2); }, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.fed);
        step.feed();
        Input::NextFrame();
        EXPECT_NEAR(Input::PinchDelta(), step.delta, 1e-4f);
    }
}

}  // namespace
}  // namespace engine

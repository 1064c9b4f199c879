/*
 * Checks how the input service arrives at a direction from two sources, the axes and the joystick
 * of the joystick dialog, and how it switches off, loses focus and reports taps. A test that
 * steers sets provider.UIManager, makes a dialog, and then calls FrameWithAxes or Tick, which is
 * when the service reads its sources. Subscriptions made in the fixture's constructor collect
 * raised directions and toggles in two vectors, so a test can check events as well as current
 * state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JoystickFixture.h"
#include "engine/input/Input.h"
#include "foundation/frame/FocusListener.h"
#include "ui/input/InputService.h"

namespace game::testing {
namespace {

using engine::Input;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputServiceTest : public JoystickFixture {
protected:
    InputServiceTest() {
        service.OnInputDirectionChanged().Subscribe(
            [this](Vector2 direction) { directions.push_back(direction); });
        service.OnInputToggle().Subscribe([this](bool value) { toggles.push_back(value); });
    }

    // Feeds the axes to the next frame and reads it.
    void FrameWithAxes(float horizontal, float vertical) {
        Input::SetAxis("Horizontal", horizontal);
        Input::SetAxis("Vertical", vertical);
        scene.Step();
        service.Tick();
    }

    // Declared before service, which is built from it. Tests set UIManager on it afterwards and
    // the service sees the change, so the service must look it up when needed rather than at
    // construction.
    UIManagerProvider provider;
    InputService service{provider};
    std::vector<Vector2> directions;
    std::vector<bool> toggles;
};

TEST_F(InputServiceTest, AxesOverrideTheJoystickAndHandItBackOnceReleased) {
    provider.UIManager = &ui;
    FloatingJoystick& joystick = *MakeJoystickDialog().FloatingJoystick();
    joystick.SetDirection({0.5F, 0.25F});

    FrameWithAxes(0, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(0.5F, 0.25F));
    FrameWithAxes(-1, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(-1, 0));
    FrameWithAxes(0, 1);  // one axis is enough to replace both components
    EXPECT_EQ(service.InputDirection(), Vector2(0, 1));
    FrameWithAxes(0, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(0.5F, 0.25F));
    FrameWithAxes(0, 0);  // raised every frame, changed or not
    EXPECT_THAT(directions, ElementsAre(Vector2(0.5F, 0.25F), Vector2(-1, 0), Vector2(0, 1),
                                        Vector2(0.5F, 0.25F), Vector2(0.5F, 0.25F)));
}

TEST_F(InputServiceTest, ToggleOffHidesAndReleasesTheStickAndKeepsInputAtZero) {
    provider.UIManager = &ui;
    FloatingJoystick& joystick = *MakeJoystickDialog().FloatingJoystick();
    Press(joystick, {0, 0});
    DragTo(joystick, {0, 25});
    FrameWithAxes(0, 0);
    ASSERT_TRUE(service.InputExists());
    directions.clear();

    service.Toggle(false);
    EXPECT_FALSE(service.Enabled());
    EXPECT_THAT(toggles, ElementsAre(false));
    EXPECT_FALSE(joystick.gameObject()->ActiveSelf());
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    EXPECT_FALSE(joystick.stickHolder->gameObject()->ActiveSelf());
    EXPECT_EQ(service.InputDirection(), Vector2::zero);

    // Neither source counts while input is off: the stick is set to (1, 0) and the axis to 1, and
    // the direction stays zero with nothing raised.
    joystick.SetDirection({1, 0});
    FrameWithAxes(1, 0);
    EXPECT_EQ(service.InputDirection(), Vector2::zero);
    EXPECT_THAT(directions, IsEmpty());

    service.Toggle(true);
    EXPECT_THAT(toggles, ElementsAre(false, true));
    EXPECT_TRUE(joystick.gameObject()->ActiveSelf());
    FrameWithAxes(0, 0);
    // One raise, and it is zero: the (1, 0) given to the stick while input was off has not
    // outlived the switch back on.
    EXPECT_THAT(directions, ElementsAre(Vector2::zero));
}

TEST_F(InputServiceTest, InputChangedStaysSetUntilClearedAndTinyDeflectionsAreNoInput) {
    provider.UIManager = &ui;
    FloatingJoystick& joystick = *MakeJoystickDialog().FloatingJoystick();
    // Too small to count as input, so the changed flag is not set either, although the value
    // differs from zero.
    joystick.SetDirection({0.000001F, 0});
    FrameWithAxes(0, 0);
    EXPECT_FALSE(service.InputExists());
    EXPECT_FALSE(service.InputChanged());

    joystick.SetDirection({0.3F, 0});
    FrameWithAxes(0, 0);
    EXPECT_TRUE(service.InputExists());
    EXPECT_TRUE(service.InputChanged());

    joystick.OnPointerUp();
    FrameWithAxes(0, 0);
    EXPECT_FALSE(service.InputExists());
    // The flag went up when input started and is still up after it stopped; a frame does not lower
    // it, so its reader has to call SetInputChanged(false).
    EXPECT_TRUE(service.InputChanged());
    service.SetInputChanged(false);
    FrameWithAxes(0, 0);
    EXPECT_FALSE(service.InputChanged());
}

TEST_F(InputServiceTest, WithoutAJoystickThereIsNoInputUntilAScenesDialogHasOne) {
    FrameWithAxes(1, 0);  // no UI manager yet
    // The axes alone steer nothing: without a joystick to override, the direction stays zero even
    // with the axis at 1.
    EXPECT_EQ(service.InputDirection(), Vector2::zero);
    service.Toggle(false);
    service.Toggle(true);
    EXPECT_THAT(toggles, ElementsAre(false, true));

    provider.UIManager = &ui;
    FrameWithAxes(1, 0);  // a UI manager without a joystick dialog
    EXPECT_THAT(directions, IsEmpty());

    JoystickDialog& dialog = MakeJoystickDialog();
    dialog.FloatingJoystick()->SetDirection({0, -0.5F});
    FrameWithAxes(0, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(0, -0.5F));

    // The scene's joystick goes with its scene; the next scene's one is found.
    dialog.floatingJoystick->gameObject()->Destroy();
    // The destroyed joystick is given a frame to go before its replacement is put in the dialog. A
    // service that held on to the first one would miss the 0.2 below.
    scene.Step();
    dialog.floatingJoystick = &MakeJoystick(dialog.GetComponent<engine::RectTransform>());
    dialog.FloatingJoystick()->SetDirection({0.2F, 0});
    FrameWithAxes(0, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(0.2F, 0));
}

TEST_F(InputServiceTest, LosingFocusReleasesTheStickWithoutRaisingAnything) {
    provider.UIManager = &ui;
    FloatingJoystick& joystick = *MakeJoystickDialog().FloatingJoystick();
    joystick.SetDirection({0.7F, 0});
    FrameWithAxes(0, 0);
    directions.clear();

    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_EQ(service.InputDirection(), Vector2(0.7F, 0));
    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_EQ(service.InputDirection(), Vector2::zero);
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    // The reset is silent, so a subscriber is not told; code that needs to notice it has to read
    // InputDirection.
    EXPECT_THAT(directions, IsEmpty());
    EXPECT_THAT(toggles, IsEmpty());
}

TEST_F(InputServiceTest, TapsFollowThePrimaryPointerFrameByFrame) {
    struct Frame {
        const char* step;
        bool received;
        bool held;
        bool released;
    };
    engine::PointerGestures& finger = scene.Gestures();
    // The trace lasts until the lambda returns, so a failure names its step. Tick is not called in
    // this test, so the three answers do not depend on it.
    const auto expect = [this](const Frame& frame) {
        SCOPED_TRACE(frame.step);
        EXPECT_EQ(service.IsTapReceived(), frame.received);
        EXPECT_EQ(service.IsTapHeld(), frame.held);
        EXPECT_EQ(service.IsTapReleased(), frame.released);
    };
    expect({"idle", false, false, false});
    finger.Press({100, 100});
    expect({"touch-down", true, true, false});
    finger.Hold(0.05F);
    expect({"held", false, true, false});
    finger.Release();
    expect({"lifted", false, false, true});
    // Received and released hold for one frame, held for the whole touch; this step ends the frame
    // of the lift.
    scene.Step();
    expect({"after", false, false, false});
}

TEST_F(InputServiceTest, ADragOnTheScreenSteers) {
    provider.UIManager = &ui;
    FloatingJoystick& joystick = *MakeJoystickDialog().FloatingJoystick();
    engine::PointerGestures& finger = scene.Gestures();
    finger.Press(ScreenAt(joystick, {200, -100}));
    finger.MoveTo(ScreenAt(joystick, {240, -130}));
    service.Tick();
    // The drag is (40, -30), length 50, so it sits right at the range's edge: 40 / 50 = 0.8 and
    // -30 / 50 = -0.6.
    EXPECT_EQ(service.InputDirection(), Vector2(0.8F, -0.6F));
    finger.Release();
    service.Tick();
    EXPECT_FALSE(service.InputExists());
    EXPECT_TRUE(service.InputChanged());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A stick still held as the joystick layer closes would keep the player walking.
TEST_F(InputServiceTest, ClosingTheJoystickLayerWhileHeldStopsThePlayer) {
    provider.UIManager = &ui;
    JoystickDialog& dialog = MakeJoystickDialog();
    dialog.Construct(service);
    FloatingJoystick& joystick = *dialog.FloatingJoystick();
    Press(joystick, {0, 0});
    DragTo(joystick, {25, 0});
    FrameWithAxes(0, 0);
    ASSERT_NE(service.InputDirection(), Vector2(0, 0));

    dialog.Close();
    // Zero at once, before a tick, and again after one: the stick must be let go as well, or the
    // tick would read (0.5, 0) from it again.
    EXPECT_EQ(service.InputDirection(), Vector2(0, 0));
    FrameWithAxes(0, 0);
    EXPECT_EQ(service.InputDirection(), Vector2(0, 0));
}

TEST_F(InputServiceTest, TheJoystickLayerHidesAndShowsByAlphaOnly) {
    JoystickDialog& dialog = MakeJoystickDialog();
    dialog.canvasGroup = dialog.GetComponent<engine::CanvasGroup>();
    dialog.Hide();
    EXPECT_EQ(dialog.canvasGroup->Alpha(), 0.0F);
    // A hidden layer still counts as active, so IsActive cannot tell whether it is visible; alpha
    // can.
    EXPECT_TRUE(dialog.IsActive());
    dialog.Show();
    EXPECT_EQ(dialog.canvasGroup->Alpha(), 1.0F);
}

}  // namespace
}  // namespace game::testing

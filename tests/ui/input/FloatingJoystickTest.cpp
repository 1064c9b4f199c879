/*
 * Checks how a joystick turns touches into a direction: a press shows the stick where the finger
 * lands, a drag deflects it relative to that point, and a release hides it and zeroes the
 * direction. Two tests call the joystick's handlers directly through the fixture's helpers; the
 * last goes through the scene's pointer gestures. The expected numbers follow from a range of 50
 * units.
 */
#include <gtest/gtest.h>

#include "JoystickFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class FloatingJoystickTest : public JoystickFixture {};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
}

struct DragCase {
    const char* name;
    Vector2 down;  // touch-down point, local to the touch area
    Vector2 to;    // drag point, same space
    Vector2 direction;
    Vector2 handleOffset;    // from the rest position
    float indicatorDegrees;  // about z, wrapped to [0, 360)
    float arrowAlpha;
};

// Direction is the drag offset divided by 50, cut to length 1; the handle moves by direction times
// 50. Angles count counter-clockwise from straight up, so right is 270. Off centre: (-170, 60)
// minus (-200, 100) is (30, -40), length 50, which gives (0.6, -0.8), alpha 1 and 216.87 degrees.
TEST_F(FloatingJoystickTest, DragDeflectsWithinTheRangeFromTheTouchDownPoint) {
    const DragCase cases[] = {
        {"a quarter right", {0, 0}, {25, 0}, {0.5F, 0}, {25, 0}, 270.0F, 0.5F},
        {"far up is clamped", {0, 0}, {0, 200}, {0, 1}, {0, 50}, 0.0F, 1.0F},
        {"diagonal beyond the range",
         {0, 0},
         {100, 100},
         {0.70711F, 0.70711F},
         {35.3553F, 35.3553F},
         315.0F,
         1.0F},
        {"touch-down off centre",
         {-200, 100},
         {-170, 60},
         {0.6F, -0.8F},
         {30, -40},
         216.8699F,
         1.0F},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        FloatingJoystick& joystick = MakeJoystick();
        EXPECT_FALSE(joystick.stickHolder->gameObject()->ActiveSelf());

        Press(joystick, c.down);
        EXPECT_TRUE(joystick.stickHolder->gameObject()->ActiveSelf());
        ExpectNear(joystick.stickHolder->AnchoredPosition(), c.down);

        DragTo(joystick, c.to);
        ExpectNear(joystick.Direction(), c.direction);
        // Rounding may leave a clamped direction a hair above length 1.
        EXPECT_LE(joystick.Direction().Magnitude(), 1.0F + 1e-6F);
        ExpectNear(joystick.handle->AnchoredPosition(), REST + c.handleOffset);
        EXPECT_NEAR(joystick.directionIndicator->EulerAngles().z, c.indicatorDegrees, 1e-2F);
        EXPECT_NEAR(joystick.arrowImage->GetColor().a, c.arrowAlpha, 1e-5F);
        joystick.gameObject()->Destroy();
    }
}

TEST_F(FloatingJoystickTest, ReleaseResetsAndTheNextTouchRecentresTheStick) {
    FloatingJoystick& joystick = MakeJoystick();
    Press(joystick, {0, 0});
    DragTo(joystick, {25, 0});

    joystick.OnPointerUp();  // as the input service releases it: no pointer
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    EXPECT_FALSE(joystick.stickHolder->gameObject()->ActiveSelf());
    ExpectNear(joystick.handle->AnchoredPosition(), REST);
    // The look of the last drag stays until the next one.
    EXPECT_NEAR(joystick.arrowImage->GetColor().a, 0.5F, 1e-5F);
    EXPECT_NEAR(joystick.directionIndicator->EulerAngles().z, 270.0F, 1e-2F);

    Press(joystick, {150, -120});
    ExpectNear(joystick.stickHolder->AnchoredPosition(), {150, -120});
    DragTo(joystick, {150, -100});
    // Measured from the new touch point: 20 up out of 50 is 0.4. Were the first origin (0, 0)
    // kept, the result would be about (0.83, -0.55).
    ExpectNear(joystick.Direction(), {0, 0.4F});
    ExpectNear(joystick.handle->AnchoredPosition(), REST + Vector2(0, 20));

    auto up = At(joystick, {150, -100});
    joystick.OnPointerUp(up);
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    EXPECT_FALSE(joystick.stickHolder->gameObject()->ActiveSelf());
}

TEST_F(FloatingJoystickTest, TouchesThroughTheEventSystemSteerIt) {
    FloatingJoystick& joystick = MakeJoystick();
    engine::PointerGestures& finger = scene.Gestures();
    finger.Press(ScreenAt(joystick, {-100, 50}));
    ExpectNear(joystick.stickHolder->AnchoredPosition(), {-100, 50});
    finger.MoveTo(ScreenAt(joystick, {-100, 30}));
    // From 50 down to 30 is 20 units below the press: -20 / 50 = -0.4.
    ExpectNear(joystick.Direction(), {0, -0.4F});
    finger.Release();
    EXPECT_EQ(joystick.Direction(), Vector2::zero);
    EXPECT_FALSE(joystick.stickHolder->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

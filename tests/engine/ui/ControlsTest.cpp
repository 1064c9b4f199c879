/*
 * Drives scroll, toggle and slider controls with simulated pointer gestures and checks the
 * resulting positions, values and notifications, then checks tweens on UI properties. UiTestScene
 * supplies the canvas, the gestures and the frames: Step advances one frame and Run a span of
 * time. Positions are in pixels of the 1920 x 1080 screen, whose centre is (960, 540) and where y
 * grows upwards. Change events are collected in vectors, so the tests can tell a reported change
 * from a silent one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

// A 200 x 200 viewport in the middle of the 1920 x 1080 screen over a 200 x 600 content
// whose top edge starts at the viewport's top; vertical scrolling, clamped.
class ScrollRectTest : public ::testing::Test {
protected:
    // The anchors stretch the content along the viewport's top edge, so a size delta of 0 means
    // the full 200 px width. With the pivot on the top edge too, an anchored y of 0 shows the top
    // of the content.
    ScrollRectTest() {
        RectTransform& view = scene.AddImageRect("view", {0, 0}, {200, 200});
        content = &scene.AddRect("content", &view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        scroll = view.gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = MovementType::Clamped;
        scroll->OnValueChanged.Subscribe([this](Vector2 p) { reported.push_back(p.y); });
    }
    // Ranges from 0 at the top to 400 at the bottom, the 600 px content less the 200 px viewport.
    float Y() const { return content->AnchoredPosition().y; }

    UiTestScene scene;
    RectTransform* content;
    ScrollRect* scroll;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, DragMovesContentWithThePointerWithinTheClamp) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // The drag starts at the 10 px threshold, so the content follows the last 90 px.
    PointerGestures& pointer = scene.Gestures();
    pointer.Press({960, 540});
    // Ten moves of 10 px; the first one only reaches the threshold.
    for (float y = 550; y <= 640; y += 10) {
        pointer.MoveTo({960, y});
    }
    EXPECT_FLOAT_EQ(Y(), 90.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), (400.0f - 90.0f) / 400.0f);
    // Releasing may leave the content gliding, so time passes before the last reported position is
    // compared with the current one.
    pointer.Release();
    scene.Run(2.0f);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), scroll->VerticalNormalizedPosition());

    scene.Gestures().Drag({960, 540}, {960, 200}, 10);  // far past the top edge
    scene.Run(1.0f);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);

    // The normalized position runs opposite to the anchored y: 1 is the top and 0 the bottom.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 400.0f, 1e-3f);
}

// The swipe covers 100 px in 0.1 s, about 1000 px/s, so the bound of 100 only asks for a clear
// speed. Both swipes stay inside the viewport, which spans y 440 to 640.
TEST_F(ScrollRectTest, SwipeKeepsMovingWithDecayingSpeedAndPressStopsIt) {
    scene.Gestures().Swipe({960, 450}, {960, 550}, 0.1f);
    const float released = Y();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100.0f);
    scene.Step();
    EXPECT_GT(Y(), released);
    EXPECT_LT(scroll->Velocity().y, speed);

    // Pressing without moving must clear the velocity, otherwise the content would drift under a
    // resting finger.
    scene.Gestures().Press({960, 540});
    EXPECT_EQ(scroll->Velocity(), Vector2::zero);
    const float held = Y();
    scene.Run(0.5f);
    EXPECT_FLOAT_EQ(Y(), held);
    scene.Gestures().Release();

    // The 190 px swipe alone cannot reach 400; the glide after release has to cover the rest.
    scene.Gestures().Swipe({960, 445}, {960, 635}, 0.1f);
    scene.Run(5.0f);
    EXPECT_NEAR(Y(), 400.0f, 1e-3f);  // clamped at the bottom end
    EXPECT_EQ(scroll->Velocity(), Vector2::zero);
}

// The toggle reports once in total. Setting the value it already has is no change, the
// WithoutNotify setter is silent, and a tap on a non-interactable toggle is ignored.
TEST(ToggleAndSlider, ChangeOnRealChangesAndFollowThePointer) {
    UiTestScene scene;
    RectTransform& toggleRect = scene.AddImageRect("toggle", {0, 200}, {100, 100});
    auto* toggle = toggleRect.gameObject()->AddComponent<Toggle>();
    std::vector<bool> toggled;
    toggle->OnValueChanged.Subscribe([&](bool on) { toggled.push_back(on); });
    scene.Gestures().Tap(*toggleRect.gameObject());
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->interactable = false;
    scene.Gestures().Tap(*toggleRect.gameObject());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggled, std::vector<bool>{true});

    RectTransform& sliderRect = scene.AddImageRect("slider", {0, 0}, {200, 20});
    RectTransform& fill = scene.AddRect("fill", &sliderRect);
    auto* slider = sliderRect.gameObject()->AddComponent<Slider>();
    slider->fillRect = &fill;
    std::vector<float> values;
    slider->OnValueChanged.Subscribe([&](float v) { values.push_back(v); });
    // The slider spans x 860 to 1060, so a tap at 910 gives 50 / 200 = 0.25, and the fill's right
    // anchor follows.
    scene.Gestures().Tap({860 + 50, 540});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    scene.Gestures().Drag({910, 540}, {1010, 540}, 5);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // Out-of-range input is clamped to 1. The last reported value stays 0.75 because this setter
    // does not notify.
    slider->SetValueWithoutNotify(2.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
    EXPECT_FLOAT_EQ(values.back(), 0.75f);
}

// Only the anchor position tween lacks SetUpdate(true), so it alone must stand still while the
// time scale is 0.
TEST(UiTweens, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    UiTestScene scene;
    RectTransform& rect = scene.AddImageRect("panel", {0, 0}, {100, 100});
    auto* group = rect.gameObject()->AddComponent<CanvasGroup>();
    auto* image = rect.gameObject()->GetComponent<Image>();
    Time::SetTimeScale(0.0f);
    DoFade(*group, 0.0f, 0.2f).SetUpdate(true).SetEase(Ease::Linear);
    DoFillAmount(*image, 0.5f, 0.2f).SetUpdate(true);
    DoColor(*image, Color(1, 0, 0, 1), 0.2f).SetUpdate(true);
    DoAnchorPos(rect, {50, 50}, 0.2f);
    DoSizeDelta(rect, {10, 10}, 0.2f).SetUpdate(true);
    scene.Run(0.1f);
    // Alpha falls by 5 per second, so the tolerance of 0.02 allows for about 4 ms of frame timing.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    scene.Run(0.15f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(rect.SizeDelta(), Vector2(10, 10));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    // Scaled time resumes here, and the waiting tween still needs its full 0.2 s.
    Time::SetTimeScale(1.0f);
    scene.Run(0.25f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(50, 50));
}

}  // namespace
}  // namespace engine

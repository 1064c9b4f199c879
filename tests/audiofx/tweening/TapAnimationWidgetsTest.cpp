/*
 * Drives a voltage widget through a real frame loop and reads the result from the needle's
 * rotation, the top indicator's active flag and the service's progress. The widget is constructed
 * with both the tap service and the input, so a test starts a curve on the service, steps a frame
 * and then looks at the scene. Engine time is shared by the whole process, which is why the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audiofx/tweening/TapAnimationService.h"
#include "audiofx/tweening/VoltageTapAnimationWidget.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

class VoltageWidgetTest : public ::testing::Test {
protected:
    VoltageWidgetTest() {
        engine::Time::ResetForTests();
        engine::GameObject* object = world.CreateGameObject("Voltage");
        widget = object->AddComponent<VoltageTapAnimationWidget>();
        needle = world.CreateGameObject("Needle", *object->transform())
                     ->AddComponent<engine::RectTransform>();
        widget->arrow = needle;
        maxVoltage = world.CreateGameObject("Max", *object->transform());
        // Starts hidden, so an active indicator later on can only be the widget's doing.
        maxVoltage->SetActive(false);
        widget->maxVoltage = maxVoltage;
        widget->Construct(service, input);
    }
    ~VoltageWidgetTest() override { engine::Time::ResetForTests(); }

    engine::World world;
    engine::FrameLoop loop{world};
    TapAnimationService service;
    game::testing::FakeInputService input;
    VoltageTapAnimationWidget* widget = nullptr;
    engine::RectTransform* needle = nullptr;
    engine::GameObject* maxVoltage = nullptr;
};

TEST_F(VoltageWidgetTest, TheNeedleTurnsWithTheProgressAndTheTopLightningStaysUntilTheBottom) {
    service.Start(engine::AnimationCurve::Linear(0, 0.5f, 1, 0.5f), 0.0f, 1.0f, 0.5f);
    loop.Step(1.0f / 60.0f);
    // The angle may be reported as -90 or as 270. Adding 360 before fmod brings both to 270, since
    // 270 stays as it is and 630 wraps round to 270.
    EXPECT_NEAR(std::fmod(needle->LocalEulerAngles().z + 360.0f, 360.0f), 270.0f, 0.01f)
        << "-90 degrees about z";

    service.Start(engine::AnimationCurve::Linear(0, 0.5f, 1, 0.5f), 0.0f, 1.0f, 0.7f);
    loop.Step(1.0f / 60.0f);
    EXPECT_TRUE(maxVoltage->ActiveSelf());
    // The restart puts the progress back from 0.7 to 0.5, a value that did not light the indicator
    // by itself.
    service.Start(engine::AnimationCurve::Linear(0, 0.5f, 1, 0.5f), 0.0f, 1.0f, 0.5f);
    loop.Step(1.0f / 60.0f);
    EXPECT_TRUE(maxVoltage->ActiveSelf()) << "nothing hides an indicator on the way down";
}

TEST_F(VoltageWidgetTest, TapsCountOncePerFrame) {
    service.Start(engine::AnimationCurve::Linear(0, 0.1f, 1, 0.1f), 0.0f, 1.0f, 0.0f);
    input.tap = true;
    loop.Step(1.0f / 60.0f);
    // Progress starts at 0 and the curve is flat at 0.1, so one counted tap gives 0.1. The extra
    // Tick runs with the tap released and must not add that step again.
    input.tap = false;
    service.Tick();
    EXPECT_FLOAT_EQ(service.CurrentProgress(), 0.1f);
}

}  // namespace
}  // namespace game

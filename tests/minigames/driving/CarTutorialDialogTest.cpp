/*
 * Runs the steering lesson over a car whose controls start locked, and checks when it appears,
 * what it pauses and which stick push ends it. The fixture registers the tutorial, joystick and
 * overlay dialogs with a fake UI manager and opens the tutorial. Frames run by the rig then carry
 * the lesson through its delay. Time and analytics doubles record the calls, so the tests compare
 * whole lists and notice a repeated call as well as a missing one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/driving/CarTutorialDialog.h"
#include "minigames/driving/EnableCarControlsOnTutorialFinish.h"
#include "tests/minigames/driving/DrivingDoubles.h"
#include "tests/minigames/driving/DrivingRig.h"
#include "tests/support/FakeTimeService.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/input/JoystickDialog.h"

namespace game::driving_test {
namespace {

// Pauses and resumes at once, keeping each call's duration.
class PausingTime final : public test_support::FakeTimeService {
public:
    // The callback runs inside the call, so whatever waits for the pause to finish happens in the
    // same frame. Nothing here stops the rig's own clock, and frames keep advancing during the
    // pause.
    void PauseGame(float duration, std::function<void()> onCompleted) override {
        pauses.push_back(duration);
        if (onCompleted) {
            onCompleted();
        }
    }
    // The completion callback is dropped, so nothing that depends on it runs in these tests.
    void ResumeGame(float duration, std::function<void()>) override { resumes.push_back(duration); }
    std::vector<float> pauses;
    std::vector<float> resumes;
};

// Returns the dialog on an inactive object, which lets the caller construct and register it before
// it is opened.
template <typename T>
T& MakeDialog(engine::World& world, const std::string& name) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->SetActive(false);
    return *object->AddComponent<T>();
}

// The intro's lesson over the intro's car, its steering locked until the lesson is done.
class SteeringLesson : public ::testing::Test {
protected:
    SteeringLesson() {
        rig.MakeCar(10.0f);
        rig.movement->controlsEnabled = false;
        canvas = rig.world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        ui = std::make_unique<testing::FakeUiManager>(*canvas);
        tutorial = &MakeDialog<CarTutorialDialog>(rig.world, "CarTutorialDialog");
        group = tutorial->gameObject()->AddComponent<engine::CanvasGroup>();
        tutorial->canvasGroup = group;
        tutorial->showTutorialDelay = 1.0f;
        tutorial->Construct(time, analytics, rig.joystick);
        joystick = &MakeDialog<JoystickDialog>(rig.world, "JoystickDialog");
        overlay = &MakeDialog<OverlayDialog>(rig.world, "OverlayDialog");
        ui->Register(*tutorial);
        ui->Register(*joystick);
        ui->Register(*overlay);
        auto* unlock = rig.car->gameObject()->AddComponent<EnableCarControlsOnTutorialFinish>();
        unlock->Construct(rig.scenes, *ui);
        // Raised after the unlocking component has received the scene service and the UI manager,
        // and before the lesson opens.
        rig.scenes.finished.Raise();
        static_cast<IUIManager&>(*ui).OpenDialog<CarTutorialDialog>();
    }

    DrivingRig rig;
    PausingTime time;
    StepAnalytics analytics;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<testing::FakeUiManager> ui;
    CarTutorialDialog* tutorial = nullptr;
    engine::CanvasGroup* group = nullptr;
    JoystickDialog* joystick = nullptr;
    OverlayDialog* overlay = nullptr;
};

TEST_F(SteeringLesson, ShowsAfterItsDelayPausedWithTheJoystick) {
    // The delay is 1 s: at 0.9 s nothing may have happened, and 0.2 s later the lesson must be up.
    rig.Seconds(0.9f);
    EXPECT_FALSE(tutorial->ShowingTutorial());
    EXPECT_TRUE(time.pauses.empty());

    rig.Seconds(0.2f);
    EXPECT_TRUE(tutorial->ShowingTutorial());
    EXPECT_EQ(time.pauses, std::vector<float>{0.2f});
    EXPECT_TRUE(joystick->IsActive());
    // The braces make a list holding the single step 3, not three zeros.
    EXPECT_EQ(analytics.steps, std::vector<int>{3});
    rig.Seconds(1.0f);
    // A further second leaves the fade time to finish, so this is its final value.
    EXPECT_NEAR(group->Alpha(), 0.6f, 1e-3f);
    EXPECT_EQ(rig.movement->SteerAmount(), 0.0f) << "the car drives straight meanwhile";
}

struct StickCase {
    std::string name;
    float x;
    bool completes;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface and
// not TestWithParam.
class LessonStick : public SteeringLesson, public ::testing::WithParamInterface<StickCase> {};

TEST_P(LessonStick, OnlyAPushPastEightTenthsEndsTheLessonAndUnlocksTheSteering) {
    // Waits past the 1 s delay, so the stick is pushed while the lesson is showing.
    rig.Seconds(1.2f);
    rig.joystick.direction = {GetParam().x, 0.0f};
    rig.Frames(2);

    // The limit is exclusive and applies to the size of the push: 0.8 fails, while 0.81 and -0.81
    // both pass. Completion, unlocking, the overlay, the resume and step 4 must come together or
    // not at all.
    EXPECT_EQ(tutorial->TutorialCompleted(), GetParam().completes);
    EXPECT_EQ(rig.movement->controlsEnabled, GetParam().completes);
    EXPECT_EQ(overlay->IsActive(), GetParam().completes);
    EXPECT_EQ(time.resumes, GetParam().completes ? std::vector<float>{0.4f} : std::vector<float>{});
    EXPECT_EQ(analytics.steps,
              GetParam().completes ? (std::vector<int>{3, 4}) : (std::vector<int>{3}));
}

INSTANTIATE_TEST_SUITE_P(Pushes, LessonStick,
                         ::testing::Values(StickCase{"EightTenthsRightDoesNot", 0.8f, false},
                                           StickCase{"JustPastRightDoes", 0.81f, true},
                                           StickCase{"JustPastLeftDoes", -0.81f, true}),
                         [](const auto& info) { return info.param.name; });

TEST(SteeringLessonUnopened, ADialogNeverOpenedNeverPausesTheGame) {
    DrivingRig rig;
    PausingTime time;
    StepAnalytics analytics;
    auto* canvas = rig.world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    testing::FakeUiManager ui(*canvas);
    CarTutorialDialog& tutorial = MakeDialog<CarTutorialDialog>(rig.world, "CarTutorialDialog");
    tutorial.Construct(time, analytics, rig.joystick);
    // Registered but not opened: the object stays inactive, and three seconds, well past the delay
    // used in the fixture, must bring no pause.
    ui.Register(tutorial);

    rig.Seconds(3.0f);
    EXPECT_TRUE(time.pauses.empty());
    EXPECT_FALSE(tutorial.ShowingTutorial());
}

}  // namespace
}  // namespace game::driving_test

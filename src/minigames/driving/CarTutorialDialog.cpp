/*
 * Runs the steering lesson as a chain of callbacks. The first opening starts a delay; when it
 * ends, the group fades in and the time service is asked to pause; the pause callback opens the
 * joystick and lets Update start watching the stick. The first push past the threshold hides the
 * lesson, resumes the game and raises the completion event. The delayed steps hold the dialog
 * through a Ref and do nothing once it is gone.
 */
#include "minigames/driving/CarTutorialDialog.h"

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/Async.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"

namespace game {

void CarTutorialDialog::Describe(engine::Schema<CarTutorialDialog>& s) {
    s.Field("canvasGroup", &CarTutorialDialog::canvasGroup);
    s.Field("showTutorialDelay", &CarTutorialDialog::showTutorialDelay).AtLeast(0.0);
}

void CarTutorialDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CarTutorialDialog::Construct);
}

void CarTutorialDialog::Construct(ITimeService& timeService, IAnalyticsService& analyticsService,
                                  IInputService& input) {
    timeService_ = &timeService;
    analyticsService_ = &analyticsService;
    input_ = &input;
}

void CarTutorialDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Nothing clears this flag, so opening the dialog again neither restarts a running delay nor
    // repeats the lesson.
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    Async::Delay(showTutorialDelay, [self = engine::Ref<CarTutorialDialog>(this)] {
        if (CarTutorialDialog* dialog = self.Get()) {
            dialog->ShowTutorial();
        }
    });
}

void CarTutorialDialog::ShowTutorial() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::DoFade(*group, kShownAlpha, kShowSeconds)
            .SetUpdate(true)
            .SetEase(engine::Ease::OutSine);
    }
    if (timeService_ == nullptr) {
        return;
    }
    timeService_->PauseGame(kPauseSeconds, [self = engine::Ref<CarTutorialDialog>(this)] {
        if (CarTutorialDialog* dialog = self.Get()) {
            dialog->OnPaused();
        }
    });
}

void CarTutorialDialog::OnPaused() {
    // Set here and not in ShowTutorial, so a push made before the pause callback does not complete
    // the lesson.
    showingTutorial_ = true;
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog<JoystickDialog>();
    }
    if (analyticsService_ != nullptr) {
        analyticsService_->SendIntroductionStep(kShownStep);
    }
}

void CarTutorialDialog::Update() {
    if (!showingTutorial_ || tutorialCompleted_ || input_ == nullptr) {
        return;
    }
    // The absolute value accepts either side and the comparison is strict: -0.85 completes the
    // lesson, exactly 0.8 does not.
    if (std::abs(input_->InputDirection().x) > kCompletingStick) {
        // Set before the event is raised, so handlers already see TutorialCompleted() as true and
        // later Updates return early.
        tutorialCompleted_ = true;
        HideTutorial();
        tutorialCompletedEvent_();
    }
}

void CarTutorialDialog::HideTutorial() {
    showingTutorial_ = false;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // The fade-in lasts 1 second and may still be running; left alive, it would compete with
        // the fade-out over the same alpha.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
        engine::DoFade(*group, 0.0f, kHideSeconds).SetUpdate(true).SetEase(engine::Ease::OutSine);
    }
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(kHideSeconds);
    }
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog<OverlayDialog>();
    }
    if (analyticsService_ != nullptr) {
        analyticsService_->SendIntroductionStep(kCompletedStep);
    }
}

}  // namespace game

/*
 * Runs the water-pipe screen from opening to win. Open pairs the service's gauges with the widgets
 * in order and then starts the opening animation; the first press on a gauge hides the hint. When
 * the service raises OnPipesAdjusted, a routine shows the completed window, plays the close
 * animation, reports the win to the service and closes the dialog.
 */
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/pipe/Pressure.h"
#include "minigames/games/pipe/PressureWidget.h"
#include "ui/core/Button.h"

namespace game {

void WaterPipeMiniGameDialog::Describe(engine::Schema<WaterPipeMiniGameDialog>& s) {
    // closeButton is inherited, so taking its address yields a pointer to a base class member; the
    // cast turns it into one of this class, matching the schema's type.
    s.Field("closeButton", static_cast<engine::Ref<Button> WaterPipeMiniGameDialog::*>(
                               &WaterPipeMiniGameDialog::closeButton));
    s.Field("pressureWidgets", &WaterPipeMiniGameDialog::pressureWidgets);
    s.Field("openAnimation", &WaterPipeMiniGameDialog::openAnimation);
    s.Field("singlePipeFixedAnimation", &WaterPipeMiniGameDialog::singlePipeFixedAnimation);
    s.Field("closeAnimation", &WaterPipeMiniGameDialog::closeAnimation);
    s.Field("completedWindow", &WaterPipeMiniGameDialog::completedWindow);
    s.Field("completedWindowAnimator", &WaterPipeMiniGameDialog::completedWindowAnimator);
    s.Field("completedWindowAnimation", &WaterPipeMiniGameDialog::completedWindowAnimation);
    s.Field("tutorialHolder", &WaterPipeMiniGameDialog::tutorialHolder);
}

void WaterPipeMiniGameDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WaterPipeMiniGameDialog::Construct);
}

void WaterPipeMiniGameDialog::Construct(IMiniGamesFacade& miniGamesFacade) {
    miniGamesFacade_ = &miniGamesFacade;
    // The captured this stays valid because OnDestroy drops the subscription before the base class
    // is torn down.
    adjusted_ = engine::ScopedSubscription(miniGamesFacade.WaterPipeMiniGame().OnPipesAdjusted(),
                                           [this] { StartCompletionSequence(); });
}

void WaterPipeMiniGameDialog::OnInit() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
}

void WaterPipeMiniGameDialog::OnDestroy() {
    adjusted_ = {};
    Dialog::OnDestroy();
}

void WaterPipeMiniGameDialog::Open(const std::vector<Pressure*>& pressures) {
    if (pressures.size() > pressureWidgets.size()) {
        engine::log::Error("[WaterPipeMiniGameDialog] " + Name() + " shows " +
                           std::to_string(pressureWidgets.size()) + " gauges of " +
                           std::to_string(pressures.size()));
    }
    // Pairs only as many as both lists hold: four gauges with three widgets would log the error
    // and show the first three. An empty widget slot is skipped, and its gauge is then not shown
    // by any later widget.
    const std::size_t shown = std::min(pressures.size(), pressureWidgets.size());
    for (std::size_t i = 0; i < shown; ++i) {
        PressureWidget* widget = pressureWidgets[i].Get();
        if (widget == nullptr) {
            continue;
        }
        // Linked both ways: the gauge needs the widget to announce that it has settled, and Setup
        // gives the widget the gauge to draw.
        pressures[i]->Widget = engine::Ref<PressureWidget>(widget);
        widget->Setup(pressures[i]);
    }
    Dialog::Open();
    PlayClip(animationPlayer_, openAnimation);
    if (engine::GameObject* hint = tutorialHolder.Get()) {
        hint->SetActive(true);
    }
    if (engine::GameObject* window = completedWindow.Get()) {
        window->SetActive(false);
    }
}

void WaterPipeMiniGameDialog::OnFocus() {
    if (engine::GameObject* hint = tutorialHolder.Get()) {
        hint->SetActive(false);
    }
}

void WaterPipeMiniGameDialog::PlaySinglePipeFixedAnimation() {
    PlayClip(animationPlayer_, singlePipeFixedAnimation);
}

void WaterPipeMiniGameDialog::StartCompletionSequence() {
    // A game settled while its dialog is closed reports nothing.
    if (IsActive() && gameObject()->ActiveInHierarchy()) {
        StartRoutine(Completion());
    }
}

// Each wait lasts as long as the helper before it returns, so the window has had its time before
// the close animation starts. The win is reported only after that animation, and before Close.
engine::Routine WaterPipeMiniGameDialog::Completion() {
    co_yield engine::WaitForSecondsRealtime(ShowCompletedWindow(
        completedWindow.Get(), completedWindowAnimator.Get(), completedWindowAnimation));
    co_yield engine::WaitForSecondsRealtime(PlayForLength(animationPlayer_, closeAnimation));
    if (miniGamesFacade_ != nullptr) {
        miniGamesFacade_->WaterPipeMiniGame().Complete();
    }
    Close();
}

}  // namespace game

/*
 * Runs the show and hide cycle of a new-feature conversation. Entering a free play state calls
 * Show, which asks the subclass through ShouldStart, raises the dimmer and displays the pages; the
 * display's close event calls Hide, which lowers the dimmer and ends in OnHidden. A subclass must
 * call Store and then Subscribe. Both directions share one tween, fade_.
 */
#include "objectives/popups/NewFeatureStarter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/states/IFreePlayState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/FadeExtensions.h"
#include "objectives/popups/PopupDisplay.h"

namespace game {

void NewFeatureStarter::Describe(engine::Schema<NewFeatureStarter>& s) {
    s.Field("background", &NewFeatureStarter::background);
    s.Field("popupDisplay", &NewFeatureStarter::popupDisplay);
}

void NewFeatureStarter::Store(IObjectiveSystem& objectiveSystem, ICheckpointService& checkpoints,
                              IGameStateMachine& stateMachine) {
    objectiveSystem_ = &objectiveSystem;
    checkpoints_ = &checkpoints;
    stateMachine_ = &stateMachine;
}

void NewFeatureStarter::Subscribe() {
    if (stateMachine_ == nullptr) {
        return;
    }
    stateEntered_ = engine::ScopedSubscription(stateMachine_->OnStateEnter(),
                                               [this](IState* state) { OnStateEntered(state); });
    // The display is looked up only at this moment, so it must already be set for its closing to
    // reach Hide.
    if (PopupDisplay* display = popupDisplay.Get()) {
        closed_ = engine::ScopedSubscription(display->OnClose(), [this] { Hide(); });
    }
}

void NewFeatureStarter::Unsubscribe() {
    stateEntered_.Reset();
    closed_.Reset();
}

void NewFeatureStarter::OnDestroy() {
    Unsubscribe();
    // The tween's completion captures this, so it must not outlive the component.
    fade_.Kill();
}

void NewFeatureStarter::OnStateEntered(IState* state) {
    if (dynamic_cast<IFreePlayState*>(state) != nullptr) {
        Show().Forget();
    }
}

// The fade is started but not awaited, so the pages appear while the screen darkens. When the
// story does not ask for the conversation, the dimmer stays untouched.
engine::Task<void> NewFeatureStarter::Show() {
    PopupDisplay* display = popupDisplay.Get();
    if (display == nullptr || !ShouldStart()) {
        co_return;
    }
    if (engine::Image* dimmer = background.Get()) {
        dimmer->gameObject()->SetActive(true);
        Extensions::SetAlpha(*dimmer, 0.0F);
        Fade(kDimmedAlpha, false);
    }
    co_await display->Display();
}

// OnHidden follows in both cases: at once without a background, otherwise when the fade has
// finished.
void NewFeatureStarter::Hide() {
    if (background.Get() == nullptr) {
        OnHidden();
        return;
    }
    Fade(0.0F, true);
}

// Callers check the background first, as it is dereferenced here. The old tween is killed so that
// two never write the same alpha, and the new one starts from the current value: a Hide that
// arrives at alpha 0.35 fades from 0.35 to 0, still over 0.15 s.
void NewFeatureStarter::Fade(float to, bool deactivateAtEnd) {
    engine::Image* dimmer = background.Get();
    fade_.Kill();
    // The callbacks hold a reference and resolve it at each use, so an image destroyed during the
    // fade is skipped.
    engine::Ref<engine::Image> target(dimmer);
    fade_ = Extensions::DoFloat(dimmer->GetColor().a, to, kFadeSeconds, [target](float alpha) {
                if (engine::Image* image = target.Get()) {
                    Extensions::SetAlpha(*image, alpha);
                }
            }).SetUpdate(true);
    if (deactivateAtEnd) {
        fade_.OnComplete([this, target] {
            if (engine::Image* image = target.Get()) {
                image->gameObject()->SetActive(false);
            }
            OnHidden();
        });
    }
}

}  // namespace game

#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "ui/core/Button.h"

namespace game::debugpanel {

// A button that acts only on a second click within a few seconds of game time: the first
// click shows the question on it, which turns back to the idle caption when the time is up.
class ConfirmedClick {
public:
    ConfirmedClick(const char* idleCaption, const char* askCaption, float seconds)
        : idleCaption_(idleCaption), askCaption_(askCaption), seconds_(seconds) {}

    bool Pending() const { return !routine_.Empty(); }

    // The routine runs on `owner`, so it ends with it.
    void Click(engine::Component& owner, const engine::Ref<Button>& button,
               const std::function<void()>& act) {
        if (!Pending()) {
            routine_ = owner.StartRoutine(AskThenForget(button));
            if (Button* shown = button.Get()) {
                shown->SetText(askCaption_);
            }
            return;
        }
        owner.StopRoutine(routine_);
        routine_ = {};
        act();
    }

private:
    engine::Routine AskThenForget(engine::Ref<Button> button) {
        co_yield engine::WaitForSeconds(seconds_);
        if (Button* shown = button.Get()) {
            shown->SetText(idleCaption_);
        }
        routine_ = {};
    }

    const char* idleCaption_;
    const char* askCaption_;
    float seconds_;
    engine::RoutineHandle routine_;
};

}  // namespace game::debugpanel

#endif

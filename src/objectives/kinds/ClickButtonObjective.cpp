#include "objectives/kinds/ClickButtonObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "objectives/IObjectiveSystem.h"
#include "ui/core/Button.h"

namespace game {

void ClickButtonObjective::Describe(engine::Schema<ClickButtonObjective>& s) {
    s.Base<Objective>();
    s.Field("followTargetTransform", &ClickButtonObjective::followTargetTransform);
    s.Field("button", &ClickButtonObjective::button);
}

void ClickButtonObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ClickButtonObjective::ConstructClickButton);
}

void ClickButtonObjective::ConstructClickButton() {
    SetFollowTarget(followTargetTransform.Get());
    if (button.Get() == nullptr) {
        engine::log::Error("[ClickButtonObjective] " + Label() +
                           " has no button; it stays incomplete");
    }
}

void ClickButtonObjective::OnEnable() {
    if (Button* pressed = button.Get()) {
        click_ = engine::ScopedSubscription(pressed->OnClick, [this] { Clicked(); });
    }
}

// Its button may be one pressed again and again (the HUD's): a press before the required
// steps would show the step done on the panel while it is not, and one after its completion
// would repeat the completion's events.
void ClickButtonObjective::Clicked() {
    if (Completed() || !RequiredObjectivesCompleted()) {
        return;
    }
    pointsCollected = 1;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    CompleteObjective();
}

}  // namespace game

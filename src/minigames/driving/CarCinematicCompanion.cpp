/*
 * Holds a subscription to the trigger's completion event while the component is enabled and passes
 * the event to the subclass. Listening needs both injected services and an enabled component,
 * which may come in either order, so Listen and OnEnable each check for the other half.
 */
#include "minigames/driving/CarCinematicCompanion.h"

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "minigames/driving/CarCinematicTrigger.h"

namespace game {

void CarCinematicCompanion::Describe(engine::Schema<CarCinematicCompanion>& s) {
    s.Field("carCinematicTrigger", &CarCinematicCompanion::carCinematicTrigger);
}

void CarCinematicCompanion::Listen() {
    constructed_ = true;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void CarCinematicCompanion::OnEnable() {
    if (!constructed_) {
        return;
    }
    CarCinematicTrigger* trigger = carCinematicTrigger.Get();
    if (trigger == nullptr) {
        engine::log::Error(engine::ShortTypeNameOf(*this) + " on " + gameObject()->Name() +
                           " names no CarCinematicTrigger; it does nothing");
        return;
    }
    // The handler captures this, so OnDisable has to drop the subscription.
    completed_ = engine::ScopedSubscription(trigger->OnCinematicCompleted(),
                                            [this] { OnCinematicCompleted(); });
}

void CarCinematicCompanion::OnDisable() {
    completed_.Reset();
}

}  // namespace game

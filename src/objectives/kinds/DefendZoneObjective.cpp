/*
 * Starts a zone's defence and completes when the zone reports its end. Subscribing needs both
 * injection and an enabled component, which may come in either order, so both paths lead to
 * Subscribe. Activation belongs to the start, while the listener follows enable and disable.
 */
#include "objectives/kinds/DefendZoneObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void DefendZoneObjective::Describe(engine::Schema<DefendZoneObjective>& s) {
    s.Base<Objective>();
    s.Field("defendZone", &DefendZoneObjective::defendZone);
    s.Field("followTarget", &DefendZoneObjective::followTarget);
    s.Field("objectsToFlashOnPan", &DefendZoneObjective::objectsToFlashOnPan);
}

void DefendZoneObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DefendZoneObjective::ConstructDefendZone);
}

void DefendZoneObjective::ConstructDefendZone() {
    constructed_ = true;
    SetFollowTarget(followTarget.Get());
    if (defendZone.Get() == nullptr) {
        engine::log::Error(Label() + ": DefendZoneObjective has no defend zone");
    }
    // An OnEnable that ran before injection was turned away by the constructed_ test, so the
    // subscription is made up for here.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void DefendZoneObjective::OnEnable() {
    Subscribe();
}

void DefendZoneObjective::OnDisable() {
    zoneListener_.Clear();
}

void DefendZoneObjective::Subscribe() {
    // Cleared first, so arriving from both OnEnable and injection still leaves one listener.
    zoneListener_.Clear();
    IDefendZone* zone = defendZone.Get();
    if (!constructed_ || zone == nullptr) {
        return;
    }
    zoneListener_.Add(zone->OnCompleted(), [this] {
        // A zone that reports its end again after completion must not complete the objective
        // twice. Being current is not required here.
        if (!Completed()) {
            CompleteObjective();
        }
    });
}

void DefendZoneObjective::StartObjective() {
    pointsCollected = 0;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    Objective::StartObjective();
    if (IDefendZone* zone = defendZone.Get()) {
        // Activated last, so a zone that ends at once finds the progress reset and the base start
        // already done.
        zone->Activate();
    }
}

void DefendZoneObjective::OnCameraPanned() {
    for (const engine::Ref<IObjectiveFlash>& entry : objectsToFlashOnPan) {
        if (IObjectiveFlash* flash = entry.Get()) {
            flash->ObjectiveFlash();
        }
    }
}

}  // namespace game

/*
 * Turns a defend zone's completion into a delayed local grid rescan. Construct subscribes to the
 * zone, the handler starts a routine on this component, and the routine waits before it asks the
 * navigation service to rescan around the target.
 */
#include "world/navigation/RequestNavigationRescanOnDefendZoneComplete.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "world/INavigationService.h"
#include "world/triggers/DefendZone.h"

namespace game {

void RequestNavigationRescanOnDefendZoneComplete::Describe(
    engine::Schema<RequestNavigationRescanOnDefendZoneComplete>& s) {
    s.Field("defendZone", &RequestNavigationRescanOnDefendZoneComplete::defendZone);
    s.Field("rescanTarget", &RequestNavigationRescanOnDefendZoneComplete::rescanTarget);
    s.Field("rescanSizeMultiplier",
            &RequestNavigationRescanOnDefendZoneComplete::rescanSizeMultiplier);
    s.Field("delay", &RequestNavigationRescanOnDefendZoneComplete::delay);
}

void RequestNavigationRescanOnDefendZoneComplete::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RequestNavigationRescanOnDefendZoneComplete::Construct);
}

void RequestNavigationRescanOnDefendZoneComplete::Construct(INavigationService& navigation) {
    navigation_ = &navigation;
    DefendZone* zone = defendZone.Get();
    // Without a zone there is nothing to subscribe to, so the component stays idle after this one
    // error.
    if (zone == nullptr) {
        engine::log::Error("RequestNavigationRescanOnDefendZoneComplete on \"" +
                           gameObject()->Name() + "\" names no defend zone");
        return;
    }
    // Each completion starts a routine of its own, with its own wait.
    completed_ =
        engine::ScopedSubscription(zone->OnCompleted(), [this] { StartRoutine(Rescan()); });
}

void RequestNavigationRescanOnDefendZoneComplete::OnDestroy() {
    // Stops further completions from reaching the handler, which captures this component.
    completed_ = {};
}

engine::Routine RequestNavigationRescanOnDefendZoneComplete::Rescan() {
    co_yield engine::WaitForSeconds(delay);
    // Read after the wait, so the box is centred where the target stands then, and a missing
    // target is reported only once a zone has completed.
    const engine::Transform* target = rescanTarget.Get();
    if (target == nullptr) {
        engine::log::Error("RequestNavigationRescanOnDefendZoneComplete on \"" +
                           gameObject()->Name() + "\" names no rescan target");
        co_return;
    }
    navigation_->RequestLocalRescan(target->Position(), static_cast<float>(rescanSizeMultiplier));
}

}  // namespace game

/*
 * Adds a waypoint to the scene's manager on enable and takes it away on disable, with one
 * generated id for both calls.
 */
#include "combat/projectiles/EnableWaypoint.h"

#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/render/Sprite.h"

namespace game {

void EnableWaypoint::Describe(engine::Schema<EnableWaypoint>& s) {
    s.Field("waypointType", &EnableWaypoint::waypointType);
    s.Field("icon", &EnableWaypoint::icon);
}

void EnableWaypoint::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &EnableWaypoint::Construct);
}

void EnableWaypoint::Construct(IWaypointManagerProvider& waypointManagerProvider) {
    waypointManagerProvider_ = &waypointManagerProvider;
}

void EnableWaypoint::Awake() {
    // Made once here and not in OnEnable, so that RemoveWaypoint names the waypoint AddWaypoint
    // created.
    guid_ = engine::Guid::NewGuid().ToString();
}

IWaypointManager* EnableWaypoint::Manager() const {
    // The provider is asked at each use instead of keeping the manager, so a change between enable
    // and disable is noticed.
    return waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager()
                                               : nullptr;
}

void EnableWaypoint::OnEnable() {
    if (IWaypointManager* manager = Manager()) {
        manager->AddWaypoint(guid_, transform(), waypointType, icon.Shared(), false);
    }
}

void EnableWaypoint::OnDisable() {
    if (IWaypointManager* manager = Manager()) {
        manager->RemoveWaypoint(guid_, true);
    }
}

}  // namespace game

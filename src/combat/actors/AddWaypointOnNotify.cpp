/*
 * Activates the waypoint when combat raises its notice; OnInit calls OnEnable itself because an
 * enable that came earlier found both pointers null and subscribed to nothing.
 */
#include "combat/actors/AddWaypointOnNotify.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/ICombat.h"
#include "combat/actors/WaypointOwner.h"

namespace game {

void AddWaypointOnNotify::OnInit(ActorView& actorView) {
    actorView.TryGet(waypointOwner_);
    actorView.TryGet(combat_);
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void AddWaypointOnNotify::OnEnable() {
    if (combat_ != nullptr && waypointOwner_ != nullptr) {
        notified_ = engine::ScopedSubscription(combat_->OnNotified(),
                                               [this] { waypointOwner_->Activate(); });
    }
}

}  // namespace game

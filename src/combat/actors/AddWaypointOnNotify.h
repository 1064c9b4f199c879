#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class ICombat;
class WaypointOwner;

// Shows the actor's waypoint from the moment it notices its enemy.
class AddWaypointOnNotify final : public ActorComponent {
public:
    static void Describe(engine::Schema<AddWaypointOnNotify>&) {}

protected:
    void OnInit(ActorView& actorView) override;
    void OnEnable() override;
    void OnDisable() override { notified_.Reset(); }

private:
    WaypointOwner* waypointOwner_ = nullptr;
    ICombat* combat_ = nullptr;
    engine::ScopedSubscription notified_;
};

}  // namespace game

#pragma once

#include <string>

#include "combat/actors/ActorComponent.h"
#include "config/records/SpriteAddress.h"
#include "engine/schema/Schema.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

// The compass waypoint an enemy may show: its kind and icon, set up anew at each spawn with a
// fresh identifier.
class WaypointOwner final : public ActorComponent {
public:
    static void Describe(engine::Schema<WaypointOwner>&) {}

    void Setup(WaypointType waypointType, SpriteAddress icon);

    WaypointType Type() const { return waypointType_; }
    const SpriteAddress& Icon() const { return icon_; }
    const std::string& WaypointIdentifier() const { return waypointIdentifier_; }

private:
    WaypointType waypointType_ = WaypointType::Enemy;
    SpriteAddress icon_;
    std::string waypointIdentifier_;
};

}  // namespace game

#include "combat/actors/WaypointOwner.h"

#include <utility>

#include "engine/math/Guid.h"

namespace game {

void WaypointOwner::Setup(WaypointType waypointType, SpriteAddress icon) {
    waypointType_ = waypointType;
    icon_ = std::move(icon);
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
}

}  // namespace game

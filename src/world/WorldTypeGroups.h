#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The world's components in groups, so no unit instantiates every schema: the way-finding
// markers and the compass.
void RegisterWaypointTypes(engine::TypeRegistry& types);
void RegisterCompassTypes(engine::TypeRegistry& types);

}  // namespace game

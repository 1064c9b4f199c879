#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The world's components in groups, so no unit instantiates every schema: the way-finding
// markers with the map picture, and the compass.
void RegisterWaypointTypes(engine::TypeRegistry& types);
void RegisterCompassTypes(engine::TypeRegistry& types);

}  // namespace game

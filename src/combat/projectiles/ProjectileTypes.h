#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The projectile parts for projectile templates: trajectories, impact handlers and the parts
// that end a flight.
void RegisterProjectileTypes(engine::TypeRegistry& types);

}  // namespace game

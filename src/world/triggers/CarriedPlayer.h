#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// A moving platform carrying the player: while carried the player hangs under `carrier` with
// their movement collider off; released (carrier null) they stand at the scene root, collider on.
void SetPlayerCarried(engine::Transform& player, engine::Transform* carrier);

}  // namespace game

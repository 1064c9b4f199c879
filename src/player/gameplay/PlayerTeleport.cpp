/*
 * Moves the player to another spot of the scene behind the loading curtain. Teleport checks that
 * there is a player and raises the curtain; Jump runs from the curtain's callback, does the move
 * and lowers it again. Player and spot can both vanish during the fade, so they are checked anew.
 */
#include "player/gameplay/PlayerTeleport.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void PlayerTeleport::Teleport(MapLocation targetMapLocation, engine::Transform& spawnPosition) {
    if (PlayerBehaviour::Instance() == nullptr) {
        engine::log::Error("PlayerTeleport: no player to move to " + spawnPosition.Name());
        return;
    }
    // The curtain is project-wide: it may finish after this scene's teleport is gone.
    loadingCurtain_.Show(
        kCurtainFade,
        [this, alive = lifetime_.Watch(), spawn = engine::Ref<engine::Transform>(&spawnPosition),
         targetMapLocation] {
            if (!alive.Expired() && spawn) {
                Jump(targetMapLocation, *spawn);
            }
        },
        false);
}

void PlayerTeleport::Jump(MapLocation targetMapLocation, const engine::Transform& spawnPosition) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        // The curtain is already up here, so it must be lowered even though nobody is moved.
        loadingCurtain_.Hide(kCurtainFade, {});
        return;
    }
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    // Read before the move, because the camera's offset is measured from the old place. With the
    // player at (10, 0, 0), the rig at (10, 8, -6) and the target at (50, 0, 20), the offset (0,
    // 8, -6) puts the rig at (50, 8, 14).
    const engine::Vector3 oldPlayer = player->transform()->Position();
    const engine::Vector3 target = spawnPosition.Position();
    engine::GameObject* body = player->gameObject();
    body->SetActive(false);
    player->transform()->SetPositionAndRotation(target, spawnPosition.Rotation());
    body->SetActive(true);
    player->Movement().PlayIdleAnimation();
    if (camera != nullptr) {
        engine::Transform& rig = camera->Rig();
        rig.SetPosition(target + (rig.Position() - oldPlayer));
    }
    onTeleport_.Raise();
    loadingCurtain_.Hide(kCurtainFade, {});
    map_.SetMapLocation(targetMapLocation);
}

}  // namespace game

/*
 * Each stay event of the player's object writes this area's offset and rotation into the game
 * camera; leaving or respawning writes zero and identity back. The camera holds one offset and one
 * override, so overlapping areas overwrite each other and the latest write counts.
 */
#include "audiofx/camera/CameraOffsetArea.h"

#include "audiofx/camera/CameraBehaviour.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {
namespace {

// Null when no camera is registered or it is of another type; the setters used below belong to the
// concrete class.
CameraBehaviour* GameCamera() {
    return dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
}

}  // namespace

void CameraOffsetArea::Describe(engine::Schema<CameraOffsetArea>& s) {
    s.Field("positionOffset", &CameraOffsetArea::positionOffset);
    s.Field("rotationOverride", &CameraOffsetArea::rotationOverride);
}

void CameraOffsetArea::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraOffsetArea::Construct);
}

void CameraOffsetArea::Construct(ICinematicsService& cinematicService,
                                 IPlayerGameplayFacade& playerGameplay) {
    cinematicService_ = &cinematicService;
    respawn_ = engine::ScopedSubscription(playerGameplay.Combat().OnPlayerRespawn(),
                                          [this] { OnPlayerRespawn(); });
}

bool CameraOffsetArea::CanInteractWithObject(const engine::GameObject& gObject) const {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    return player != nullptr && player->gameObject() == &gObject && GameCamera() != nullptr;
}

void CameraOffsetArea::ToggleOverride(bool value) {
    // Stored before the camera lookup, so a respawn clears the flag even when the camera is gone.
    playerInZone_ = value;
    CameraBehaviour* camera = GameCamera();
    if (camera == nullptr) {
        return;
    }
    camera->SetTargetAdditionalPositionOffset(value ? positionOffset : engine::Vector3::zero);
    camera->SetRotationOverride(value ? rotationOverride : engine::Quaternion::identity);
}

void CameraOffsetArea::OnTriggerStay(engine::Collider& other) {
    // While a pan ignores the areas nothing is applied, and nothing is cleared either.
    if (CanInteractWithObject(*other.gameObject()) &&
        (cinematicService_ == nullptr || !cinematicService_->IgnoreCameraOffsetArea())) {
        ToggleOverride(true);
    }
}

void CameraOffsetArea::OnTriggerExit(engine::Collider& other) {
    // Unlike staying, leaving does not ask the cinematics service, so it resets the camera during
    // a pan too.
    if (CanInteractWithObject(*other.gameObject())) {
        ToggleOverride(false);
    }
}

void CameraOffsetArea::OnPlayerRespawn() {
    // An area that is not applied stays out of it, so it does not wipe values another area has
    // written.
    if (playerInZone_) {
        ToggleOverride(false);
    }
}

}  // namespace game

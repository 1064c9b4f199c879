/*
 * Carries the player one way through the level behind the loading curtain. A collider on the
 * player layer entering the trigger brings the curtain down, and the curtain's callback then moves
 * player and camera, reports the main combat area and lifts the curtain again. The exit component
 * is plain data, looked up in the world at the moment of the move, with the entrance's own
 * fallback pose used when the scene has none.
 */
#include "expeditions/scene/ExpeditionOneWayTeleport.h"

#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void ExpeditionOneWayTeleportExit::Describe(engine::Schema<ExpeditionOneWayTeleportExit>& s) {
    s.Field("radius", &ExpeditionOneWayTeleportExit::radius);
    s.Field("gizmosColor", &ExpeditionOneWayTeleportExit::gizmosColor);
}

void ExpeditionOneWayTeleportEnter::Describe(engine::Schema<ExpeditionOneWayTeleportEnter>& s) {
    s.Field("fallbackExitPosition", &ExpeditionOneWayTeleportEnter::fallbackExitPosition);
    s.Field("fallbackExitRotation", &ExpeditionOneWayTeleportEnter::fallbackExitRotation);
}

void ExpeditionOneWayTeleportEnter::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ExpeditionOneWayTeleportEnter::Construct);
}

void ExpeditionOneWayTeleportEnter::Construct(ILoadingCurtain& curtain,
                                              IPlayerGameplayFacade& playerGameplay) {
    curtain_ = &curtain;
    playerGameplay_ = &playerGameplay;
}

void ExpeditionOneWayTeleportEnter::OnTriggerEnter(engine::Collider& other) {
    // Construct sets both pointers together, so this one null check also covers playerGameplay_ in
    // MovePlayer. Before injection the trigger does nothing.
    if (curtain_ == nullptr || other.gameObject()->Layer() != kPlayerLayer) {
        return;
    }
    // The curtain is project-wide: it comes down even when the teleport is gone meanwhile.
    curtain_->Show(
        kCurtainFade,
        [self = engine::Ref<ExpeditionOneWayTeleportEnter>(this), curtain = curtain_] {
            if (self) {
                self->MovePlayer();
            }
            curtain->Hide(kCurtainFade, {});
        },
        false);
}

void ExpeditionOneWayTeleportEnter::MovePlayer() {
    const auto* exit = gameObject()->GetWorld().FindObjectOfType<ExpeditionOneWayTeleportExit>();
    const engine::Vector3 target =
        exit != nullptr ? exit->transform()->Position() : fallbackExitPosition;
    const engine::Quaternion rotation =
        exit != nullptr ? exit->transform()->Rotation() : fallbackExitRotation;
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        // Read before the move, because the camera offset below is measured from where the player
        // stood.
        const engine::Vector3 oldPlayer = player->transform()->Position();
        engine::GameObject* object = player->gameObject();
        object->SetActive(false);
        player->transform()->SetPositionAndRotation(target, rotation);
        object->SetActive(true);
        player->Movement().PlayIdleAnimation();
        if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
            engine::Transform& rig = camera->Rig();
            // Keeps the view unchanged relative to the player: with the player at (0, 0, 0), the
            // rig at (0, 10, -5) and a target of (20, 0, 3), the rig lands at (20, 10, -2).
            rig.SetPosition(target + (rig.Position() - oldPlayer));
        }
    }
    // Reported even when no player instance was found to move.
    playerGameplay_->Expedition().EnterMainCombatArea();
}

}  // namespace game

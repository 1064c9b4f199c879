/*
 * Moves the player to a set point when a referenced building finishes its assembly, then asks
 * navigation for a local rescan. The subscription lives from enable to disable. The player, the
 * target and the navigation service are checked at the moment of the event, so a missing one skips
 * just its own part.
 */
#include "hub/buildings/TeleportPlayerOnAssembleComplete.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "world/INavigationService.h"

namespace game {

void TeleportPlayerOnAssembleComplete::Describe(
    engine::Schema<TeleportPlayerOnAssembleComplete>& s) {
    s.Field("playerTargetPosition", &TeleportPlayerOnAssembleComplete::playerTargetPosition);
    s.Field("repairBuilding", &TeleportPlayerOnAssembleComplete::repairBuilding);
}

void TeleportPlayerOnAssembleComplete::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TeleportPlayerOnAssembleComplete::Construct);
}

void TeleportPlayerOnAssembleComplete::Construct(INavigationService& navigationService) {
    navigationService_ = &navigationService;
}

void TeleportPlayerOnAssembleComplete::OnEnable() {
    if (RepairableBuildingBehaviour* building = repairBuilding.Get()) {
        assembled_ =
            engine::ScopedSubscription(building->OnAssembleCompleted, [this] { Teleport(); });
    }
}

void TeleportPlayerOnAssembleComplete::Teleport() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    const engine::Transform* target = playerTargetPosition.Get();
    if (player != nullptr && target != nullptr) {
        engine::GameObject* body = player->gameObject();
        // The body is inactive while its position is written, and the idle animation is requested
        // only once it is active again; keep this order.
        body->SetActive(false);
        body->transform()->SetPosition(target->Position());
        body->SetActive(true);
        player->Movement().PlayIdleAnimation();
    }
    // This runs even when there was no player or target to move. The centre is this component's
    // own position, not the target's.
    if (navigationService_ != nullptr) {
        navigationService_->RequestLocalRescan(transform()->Position(), kRescanSizeMultiplier);
    }
}

}  // namespace game

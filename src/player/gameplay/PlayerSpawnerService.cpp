/*
 * Moves the player to a spot and announces the spawn, while the choice of spot is left to the
 * current strategy. StartSpawnSequence hands control to that strategy, which may call back into
 * SpawnAt with the position it picked. The spawned flag is set by SpawnAt and cleared when a scene
 * change starts.
 */
#include "player/gameplay/PlayerSpawnerService.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"
#include "world/IBuildingVisibilityService.h"

namespace game {

PlayerSpawnerService::PlayerSpawnerService(IPlayerSpawnStrategyFactory& strategyFactory,
                                           IPlayerCoreFacade& playerCore,
                                           ISceneService& sceneService,
                                           IBuildingVisibilityService& buildingVisibility)
    : strategyFactory_(strategyFactory),
      playerCore_(playerCore),
      buildingVisibility_(buildingVisibility),
      sceneChange_(sceneService.OnSceneChangeStarted(), [this] { playerHasSpawned_ = false; }) {}

void PlayerSpawnerService::SpawnAt(const engine::Vector3& position) {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    if (player == nullptr) {
        engine::log::Error("[PlayerSpawnerService] SpawnAt without a player in the scene");
        return;
    }
    // Off and on again, so the controller takes the new place instead of sweeping to it.
    engine::GameObject& object = *player->gameObject();
    object.SetActive(false);
    player->transform()->SetPosition(position);
    object.SetActive(true);
    player->TeleportCameraToPlayer();
    // Set before the event is raised, so a listener that asks PlayerHasSpawned gets true. The
    // building visibility target is also in place by then.
    playerHasSpawned_ = true;
    buildingVisibility_.SetTargetTransform(*player->transform());
    playerSpawned_.Raise();
}

void PlayerSpawnerService::StartSpawnSequence() {
    if (!strategy_) {
        engine::log::Error(kNoStrategyError);
        return;
    }
    strategy_->StartSpawnSequence();
}

engine::Vector3 PlayerSpawnerService::GetCurrentSpawnSpot() {
    // Without a strategy the caller gets the origin, which can't be told from a real spot there
    // except by the log.
    if (!strategy_) {
        engine::log::Error(kNoStrategyError);
        return engine::Vector3::zero;
    }
    return strategy_->GetCurrentSpawnSpot();
}

void PlayerSpawnerService::Dispose() {
    // The subscription goes first, so no scene change reaches the service once it is disposed.
    sceneChange_.Reset();
    strategy_.reset();
}

}  // namespace game

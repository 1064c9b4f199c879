/*
 * Brings the player into the island hub, either at once or after the landing cinematic.
 * StartSpawnSequence chooses the path: a stored checkpoint, an absent cinematic object or a
 * refused playback leads straight to SpawnPlayer, while an accepted playback reaches it through
 * the callback. The joystick is held from before the cinematic until SpawnPlayer gives it back, so
 * a new path has to finish there too.
 */
#include "player/gameplay/IslandHubSpawnStrategy.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICinematicPlayer.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"
#include "world/INavigationService.h"

namespace game {

IslandHubSpawnStrategy::IslandHubSpawnStrategy(
    IPlayerSpawnerService& spawner, IPlayerCoreFacade& playerCore, ICheckpointService& checkpoints,
    ICompletedObjectives& objectives, MapProvider& mapProvider, IEnemyPauses& enemies,
    INavigationService& navigation, ICinematicPlayer& cinematics, IInputService& input,
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowPlayer,
    engine::Transform& originalSpawnPosition, engine::GameObject& landingCinematic,
    std::vector<PlayerSpawnRule> spawnRules)
    : spawner_(spawner),
      playerCore_(playerCore),
      checkpoints_(checkpoints),
      enemies_(enemies),
      navigation_(navigation),
      cinematics_(cinematics),
      input_(input),
      cameraFollowPlayer_(std::move(cameraFollowPlayer)),
      landingCinematic_(&landingCinematic),
      rules_(objectives, mapProvider, std::move(spawnRules), originalSpawnPosition) {}

void IslandHubSpawnStrategy::StartSpawnSequence() {
    // Either condition alone skips the landing. With the object absent the checkpoint is not
    // written, so the landing can still play on a later visit.
    if (checkpoints_.IsCheckpointCompleted(kPlaneLandedCheckpoint) || !landingCinematic_) {
        SpawnPlayer();
        return;
    }
    // Held before playback is requested; a refusal is covered as well, since it ends in the
    // GiveBack inside SpawnPlayer.
    input_.Hold();
    // The strategy may be replaced before the landing ends: the step then does nothing and the
    // input comes back with the strategy's end.
    const engine::LifetimeWatch alive = lifetime_.Watch();
    const bool playing = cinematics_.PlayCinematicOf(
        *landingCinematic_,
        [this, alive] {
            if (!alive.Expired()) {
                SpawnPlayer();
            }
        },
        true);
    if (!playing) {
        // Refused while another cinematic shows: the landing is kept for the next visit.
        SpawnPlayer();
        return;
    }
    // Stored at once, so leaving during the landing and coming back spawns directly.
    checkpoints_.CompleteCheckpoint(kPlaneLandedCheckpoint);
}

void IslandHubSpawnStrategy::SpawnPlayer() {
    spawner_.SpawnAt(GetCurrentSpawnSpot());
    // A missing player or camera skips only the camera step; the pauses, the navigation scan and
    // the input are still handled.
    if (PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer()) {
        if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
            camera->SetFollowTarget(*player->transform(), cameraFollowPlayer_.Get(), false, false,
                                    false);
        }
    }
    enemies_.PauseAllCombat(false);
    enemies_.PauseAllNavigation(false);
    navigation_.GlobalRescan().Forget();
    // Also reached when Hold never ran; GiveBack then just switches the input on.
    input_.GiveBack();
}

}  // namespace game

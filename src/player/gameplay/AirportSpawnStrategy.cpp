/*
 * Brings the player into the airport hub by one of two paths that meet in SpawnPlayer: directly
 * when the first rule is completed, or after the truck's arrival animation. On the truck path the
 * input is held and the camera follows the truck until the animation's callback spawns the player.
 * SpawnPlayer then moves the camera to the player, lets the enemies act and gives the input back.
 */
#include "player/gameplay/AirportSpawnStrategy.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"
#include "world/INavigationService.h"

namespace game {

AirportSpawnStrategy::AirportSpawnStrategy(
    IPlayerSpawnerService& spawner, IPlayerCoreFacade& playerCore, ICompletedObjectives& objectives,
    MapProvider& mapProvider, ISounds& sounds, INavigationService& navigation,
    IEnemyPauses& enemies, engine::Transform& vehicleTransform,
    IVehicleVisualsChanger& vehicleVisualsChanger,
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig,
    engine::Transform& truckSpawnPosition, std::vector<PlayerSpawnRule> spawnRules,
    IInputService& input)
    : spawner_(spawner),
      playerCore_(playerCore),
      sounds_(sounds),
      navigation_(navigation),
      enemies_(enemies),
      input_(input),
      vehicleTransform_(&vehicleTransform),
      vehicleVisualsChanger_(&vehicleVisualsChanger),
      cameraFollowTargetConfig_(std::move(cameraFollowTargetConfig)),
      rules_(objectives, mapProvider, std::move(spawnRules), truckSpawnPosition) {}

void AirportSpawnStrategy::StartSpawnSequence() {
    if (rules_.FirstRuleCompleted()) {
        SpawnPlayer();
    } else {
        PlayVehicleArrival();
    }
}

void AirportSpawnStrategy::FollowWithCamera(engine::Transform& target) const {
    // Without a camera instance the spawn goes on, just with no follow target set.
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
        camera->SetFollowTarget(target, cameraFollowTargetConfig_.Get(), false, false, false);
    }
}

void AirportSpawnStrategy::PlayVehicleArrival() {
    IVehicleVisuals* visuals =
        vehicleVisualsChanger_ ? vehicleVisualsChanger_->CurrentVisuals() : nullptr;
    if (!vehicleTransform_ || visuals == nullptr) {
        engine::log::Error("[AirportSpawnStrategy] The truck shows no visuals to arrive with");
        // A truck that can't be shown must not block the game: the player is spawned as on the
        // direct path.
        SpawnPlayer();
        return;
    }
    FollowWithCamera(*vehicleTransform_);
    // Held before the animation starts, so that the GiveBack in SpawnPlayer, run from its
    // callback, always comes after it.
    input_.Hold();
    // The strategy may be replaced before the truck arrives: the step then does nothing and the
    // input comes back with the strategy's end.
    const engine::LifetimeWatch alive = lifetime_.Watch();
    visuals->PlayArriveToExpedition([this, alive] {
        if (alive.Expired()) {
            return;
        }
        SpawnPlayer();
        // Asked for again instead of reusing visuals, because the truck's look may have been
        // changed during the drive.
        if (IVehicleVisuals* current =
                vehicleVisualsChanger_ ? vehicleVisualsChanger_->CurrentVisuals() : nullptr) {
            current->StopAnimation();
        }
        // Rescans only now that the truck has arrived, so navigation takes in where it stands;
        // nothing waits for the result.
        navigation_.GlobalRescan().Forget();
    });
    sounds_.PlayAt(sounds_.Events().expeditionArriveTruck, vehicleTransform_->Position());
}

void AirportSpawnStrategy::SpawnPlayer() {
    spawner_.SpawnAt(GetCurrentSpawnSpot());
    // Looked up after SpawnAt, which is what puts the player in place. If there's none, the camera
    // and animation steps are skipped, but the enemies and the input are still released.
    if (PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer()) {
        FollowWithCamera(*player->transform());
        if (auto* combat = player->GetPlugin<PlayerCombat>()) {
            combat->ToggleCombat(false);
        }
        if (auto* animation = player->GetPlugin<PlayerAnimation>()) {
            animation->PlayLandingAnimation();
        }
    }
    // False lifts the pause: enemies may fight and move again once the player has landed.
    enemies_.PauseAllCombat(false);
    enemies_.PauseAllNavigation(false);
    // Also reached on the direct path, where Hold was never called.
    input_.GiveBack();
}

}  // namespace game

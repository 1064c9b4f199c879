/*
 * Plays the truck's arrival and then hands the scene over to the player. The camera follows the
 * truck from injection on; StartAnimation turns input off and starts the truck's animation, whose
 * end places the player and moves the camera to them. One frame later enemies and input are
 * released and the spawn event is raised. Callbacks and waits hold a Ref to the truck and check it
 * before going on.
 */
#include "expeditions/scene/ExpeditionArriveTruck.h"

#include "combat/enemies/IEnemyFacade.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"

namespace game {

void ExpeditionArriveTruck::Describe(engine::Schema<ExpeditionArriveTruck>& s) {
    s.Field("carVisualsChanger", &ExpeditionArriveTruck::carVisualsChanger);
    s.Field("truckTransform", &ExpeditionArriveTruck::truckTransform);
    s.Field("playerAppearTransform", &ExpeditionArriveTruck::playerAppearTransform);
    s.Field("cameraFollowTargetConfig", &ExpeditionArriveTruck::cameraFollowTargetConfig);
}

void ExpeditionArriveTruck::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ExpeditionArriveTruck::Construct);
}

void ExpeditionArriveTruck::Construct(INavigationService& navigation, IEnemyFacade& enemyFacade,
                                      IInputService& input, ISounds& sounds,
                                      IPlayerGameplayFacade& playerGameplay) {
    navigation_ = &navigation;
    enemyFacade_ = &enemyFacade;
    input_ = &input;
    sounds_ = &sounds;
    playerGameplay_ = &playerGameplay;
    // Gives the camera a target before the player is placed; without a separate truck transform it
    // follows this object's own.
    FollowWithCamera(truckTransform ? *truckTransform : *transform());
}

engine::Vector3 ExpeditionArriveTruck::PlayerAppearPosition() const {
    return playerAppearTransform ? playerAppearTransform->Position() : transform()->Position();
}

void ExpeditionArriveTruck::FollowWithCamera(engine::Transform& target) const {
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
        camera->SetFollowTarget(target, cameraFollowTargetConfig.Get(), false, false, false);
    }
}

void ExpeditionArriveTruck::StartAnimation() {
    // Runs once, as started_ is not cleared here. Construct sets all the service pointers
    // together, so a null input_ means injection has not happened and none of them may be used; a
    // call that early leaves started_ false and can be repeated.
    if (started_ || input_ == nullptr) {
        return;
    }
    started_ = true;
    // Input stays off through the arrival; ResumeEnemiesNextFrame turns it on again.
    input_->Toggle(false);
    sounds_->PlayAt(sounds_->Events().expeditionArriveTruck, transform()->Position());
    IVehicleVisuals* visuals = carVisualsChanger ? carVisualsChanger->CurrentVisuals() : nullptr;
    if (visuals == nullptr) {
        engine::log::Error("[ExpeditionArriveTruck] The truck shows no visuals to arrive with");
        // Without visuals no animation will call back, so the player is placed at once; otherwise
        // input would stay off and the spawn event would not come.
        PutPlayerIn();
        return;
    }
    // The animation may finish after the truck is gone, so the callback captures a Ref and tests
    // it instead of using a raw this.
    visuals->PlayArriveToExpedition([self = engine::Ref<ExpeditionArriveTruck>(this)] {
        if (!self) {
            return;
        }
        self->PutPlayerIn();
        // Looked up again rather than captured, because the visuals shown may have changed while
        // the animation ran.
        if (IVehicleVisuals* current =
                self->carVisualsChanger ? self->carVisualsChanger->CurrentVisuals() : nullptr) {
            current->StopAnimation();
        }
        // Started after the player has been placed, and not awaited: nothing here depends on its
        // end.
        self->navigation_->GlobalRescan().Forget();
    });
}

void ExpeditionArriveTruck::PutPlayerIn() {
    // Must come before the lookup below, which needs the spawned player to move the camera and
    // play the landing. If no player is found, those two steps are skipped but enemies and input
    // are still released.
    playerGameplay_->Spawner().SpawnAt(PlayerAppearPosition());
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        FollowWithCamera(*player->transform());
        if (auto* animation = player->GetPlugin<PlayerAnimation>()) {
            animation->PlayLandingAnimation();
        }
    }
    ResumeEnemiesNextFrame(engine::Ref<ExpeditionArriveTruck>(this)).Forget();
}

// Takes the Ref by value, so the coroutine keeps its own copy across the wait; a reference to the
// caller's temporary would dangle after the first suspension.
engine::Task<void> ExpeditionArriveTruck::ResumeEnemiesNextFrame(
    engine::Ref<ExpeditionArriveTruck> self) {
    co_await engine::NextFrame();
    if (!self) {
        co_return;
    }
    // Combat, navigation and input are all released before the event is raised, so its listeners
    // find the level already running.
    self->enemyFacade_->Combat().PauseAllCombat(false);
    self->enemyFacade_->Combat().PauseAllNavigation(false);
    self->input_->Toggle(true);
    self->onPlayerSpawn_.Raise();
}

}  // namespace game

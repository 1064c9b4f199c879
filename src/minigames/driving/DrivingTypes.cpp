/*
 * Fills a type registry with the driving scenes' types under fixed string names and then registers
 * the crowd shader, so one call prepares both.
 */
#include "minigames/driving/DrivingTypes.h"

#include "engine/camera/CameraShaker.h"
#include "foundation/contracts/minigames/Gates.h"
#include "minigames/driving/BakedAnimationInfo.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/CarCameraBehaviour.h"
#include "minigames/driving/CarCinematicTrigger.h"
#include "minigames/driving/CarEffects.h"
#include "minigames/driving/CarFuelDialog.h"
#include "minigames/driving/CarMovement.h"
#include "minigames/driving/CarTutorialDialog.h"
#include "minigames/driving/CompleteLevelAfterCarCinematic.h"
#include "minigames/driving/CrowdShaderProperties.h"
#include "minigames/driving/DisableWhenCarFar.h"
#include "minigames/driving/DrivingCameraShakeLauncher.h"
#include "minigames/driving/DrivingGame.h"
#include "minigames/driving/EnableCarControlsOnTutorialFinish.h"
#include "minigames/driving/LoadSceneAfterCarCinematic.h"
#include "minigames/driving/RoadGatesBehaviour.h"
#include "minigames/driving/RoadZombiesSpawner.h"
#include "minigames/driving/SmashHandler.h"
#include "minigames/driving/SmashTrigger.h"
#include "minigames/driving/Smashable.h"
#include "minigames/driving/SmashableAnimator.h"
#include "minigames/driving/TutorialToHubDrivingScene.h"
#include "minigames/driving/ZombieMaterialController.h"
#include "minigames/driving/ZombieMaterialControllerV2.h"
#include "minigames/driving/ZombieRenderManager.h"
#include "minigames/driving/ZombiesChunk.h"

namespace game {

// Each call ties a C++ type to the name that scene files and the catalog use. The string is
// independent of the class name: after renaming a class, keep the old string or change the data
// that refers to it.
void RegisterDrivingTypes(engine::TypeRegistry& types) {
    types.Register<engine::CameraShakePreset>("CameraShakePreset");
    types.Register<engine::CameraShaker>("CameraShaker");
    types.Register<BakedAnimationInfo>("BakedAnimationInfo");
    // The two concrete scenes are registered, but their base DrivingSceneRoot is not:
    // RefreshesBanner is pure virtual there, so it cannot be instantiated.
    types.Register<DrivingGame>("DrivingGame");
    types.Register<TutorialToHubDrivingScene>("TutorialToHubDrivingScene");
    types.Register<CarBehaviour>("CarBehaviour");
    types.Register<CarMovement>("CarMovement");
    types.Register<CarEffects>("CarEffects");
    types.Register<CarCameraBehaviour>("CarCameraBehaviour");
    types.Register<DisableWhenCarFar>("DisableWhenCarFar");
    types.Register<EnableCarControlsOnTutorialFinish>("EnableCarControlsOnTutorialFinish");
    types.Register<CarTutorialDialog>("CarTutorialDialog");
    types.Register<CarFuelDialog>("CarFuelDialog");
    types.Register<RoadGatesBehaviour>("RoadGatesBehaviour");
    types.Register<Gates>("Gates");
    types.Register<CarCinematicTrigger>("CarCinematicTrigger");
    // This type and LoadSceneAfterCarCinematic each name CarCinematicCompanion as their base in
    // Describe; the base itself gets no name in this list.
    types.Register<CompleteLevelAfterCarCinematic>("CompleteLevelAfterCarCinematic");
    types.Register<LoadSceneAfterCarCinematic>("LoadSceneAfterCarCinematic");
    types.Register<RoadZombiesSpawner>("RoadZombiesSpawner");
    types.Register<ZombiesChunk>("ZombiesChunk");
    types.Register<Smashable>("Smashable");
    types.Register<SmashableAnimator>("SmashableAnimator");
    types.Register<SmashTrigger>("SmashTrigger");
    types.Register<SmashHandler>("SmashHandler");
    types.Register<DrivingCameraShakeLauncher>("DrivingCameraShakeLauncher");
    // Both material controllers keep a name of their own, so data naming one does not resolve to
    // the other.
    types.Register<ZombieMaterialControllerV2>("ZombieMaterialControllerV2");
    types.Register<ZombieMaterialController>("ZombieMaterialController");
    types.Register<ZombieRenderManager>("ZombieRenderManager");
    // Takes no registry argument: even when the caller passes its own `types`, the shader goes
    // through the static engine::Shader::Register. Calling this function again registers the
    // shader again.
    CrowdShaderProperties::RegisterShader();
}

}  // namespace game

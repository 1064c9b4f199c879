#include "objectives/ObjectivesProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/CheckpointService.h"
#include "objectives/ObjectiveSystem.h"
#include "objectives/PendingObjectivesServices.h"
#include "objectives/hud/ObjectiveHighlight.h"

namespace game {

void ObjectivesProjectInstaller::BindObjectiveHighlight(engine::DiContainer& container) {
    container.BindInterfacesTo<ObjectiveHighlight>();
}

void ObjectivesProjectInstaller::BindCheckpoints(engine::DiContainer& container) {
    container.BindInterfacesTo<CheckpointService>();
}

void ObjectivesProjectInstaller::BindObjectiveSystem(engine::DiContainer& container) {
    container.BindInterfacesTo<ObjectiveSystem>();
}

void ObjectivesProjectInstaller::BindTutorial(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::TutorialService>();
    container.BindInterfacesAndSelfTo<GuidanceEventsProvider>();
}

void ObjectivesProjectInstaller::BindCinematics(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::CinematicsService>();
    container.BindInterfacesTo<pending::CinematicEvents>();
}

}  // namespace game

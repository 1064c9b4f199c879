/*
 * Binds the services behind objectives, checkpoints, tutorials, cinematics and popups to their
 * interfaces in a dependency container. Each function adds its rows to the container it is given
 * and keeps no state, so the caller alone decides when and in which order the groups are bound.
 */
#include "objectives/ObjectivesProjectInstaller.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ObjectivePanelClicks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "objectives/CheckpointService.h"
#include "objectives/ObjectiveSystem.h"
#include "objectives/cinematics/CinematicsService.h"
#include "objectives/hud/ObjectiveHighlight.h"
#include "objectives/kinds/TreasureDigs.h"
#include "objectives/popups/PopupFactory.h"
#include "objectives/tutorial/TutorialService.h"
#include "ui/input/IInputService.h"
#include "world/IBuildingVisibilityService.h"
#include "world/ICompassService.h"
#include "world/map/MapProvider.h"

namespace game {

void ObjectivesProjectInstaller::BindObjectiveHighlight(engine::DiContainer& container) {
    container.BindInterfacesTo<ObjectiveHighlight>();
}

void ObjectivesProjectInstaller::BindCheckpoints(engine::DiContainer& container) {
    container.BindInterfacesTo<CheckpointService>();
}

// ObjectiveSystem.h merely forward-declares its save data and scene services; their full headers
// are included above, where the binding templates are instantiated.
void ObjectivesProjectInstaller::BindObjectiveSystem(engine::DiContainer& container) {
    container.BindInterfacesTo<ObjectiveSystem>();
    container.BindInterfacesTo<TreasureDigs>();
}

// The tutorial service is bound to its interfaces alone. GuidanceEventsProvider and
// ObjectivePanelClicks are also bound as themselves, so code can ask for the concrete class.
void ObjectivesProjectInstaller::BindTutorial(engine::DiContainer& container) {
    container.BindInterfacesTo<TutorialService>();
    container.BindInterfacesAndSelfTo<GuidanceEventsProvider>();
    container.BindInterfacesAndSelfTo<ObjectivePanelClicks>();
}

void ObjectivesProjectInstaller::BindCinematics(engine::DiContainer& container) {
    container.BindInterfacesTo<CinematicsService>();
}

void ObjectivesProjectInstaller::BindPopupFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<PopupFactory>();
}

}  // namespace game

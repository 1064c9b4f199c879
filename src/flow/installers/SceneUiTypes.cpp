#include "flow/installers/SceneUiTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "minigames/CircuitWidget.h"
#include "minigames/PieceRotatingMinigameWidget.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"
#include "persistence/dialogs/ExistingAccountDialog.h"
#include "ui/core/AssignableDialogAnimation.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FailDialog.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"

// The engine's UI components carry no field set of their own; scene files place them with
// their defaults, and the game's components fill them in.
namespace engine {
void Describe(Schema<Canvas>&) {}
void Describe(Schema<CanvasGroup>&) {}
void Describe(Schema<GraphicRaycaster>&) {}
void Describe(Schema<Text>&) {}
}  // namespace engine

namespace game {

void RegisterSceneUiTypes(engine::TypeRegistry& types) {
    types.Register<engine::Canvas>("Canvas");
    types.Register<engine::CanvasGroup>("CanvasGroup");
    types.Register<engine::GraphicRaycaster>("GraphicRaycaster");
    types.Register<engine::Text>("Text");
    types.Register<UIManager>("UIManager");
    types.Register<DialogsParent>("DialogsParent");
    types.Register<Button>("Button");
    types.Register<AssignableDialogAnimation>("AssignableDialogAnimation");
    types.Register<ObjectiveDialog>("ObjectiveDialog");
    types.Register<GameplayDialog>("GameplayDialog");
    types.Register<ActionCompletedNotificationDialog>("ActionCompletedNotificationDialog");
    types.Register<InterstitialDialog>("InterstitialDialog");
    types.Register<CloudSaveConflictDialog>("CloudSaveConflictDialog");
    types.Register<ExistingAccountDialog>("ExistingAccountDialog");
    types.Register<FailDialog>("FailDialog");
    types.Register<PieceRotatingMinigameWidget>("PieceRotatingMinigameWidget");
    types.Register<CircuitWidget>("CircuitWidget");
}

}  // namespace game

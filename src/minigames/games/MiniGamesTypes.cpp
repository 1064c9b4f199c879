/*
 * Ties the mini-game component classes to the names by which scene files and templates refer to
 * them. It is a plain list with no discovery behind it, so a new component has to be added by hand
 * before data can name it.
 */
#include "minigames/games/MiniGamesTypes.h"

#include "minigames/games/ModularPopupStartMiniGames.h"
#include "minigames/games/RequestNavigationRescanOnMinigameComplete.h"
#include "minigames/games/circuit/CircuitMiniGameDialog.h"
#include "minigames/games/circuit/CircuitWidget.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "minigames/games/pipe/PressurePointerHandler.h"
#include "minigames/games/pipe/PressureWidget.h"
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"
#include "minigames/games/wire/WireLineRenderer.h"
#include "minigames/games/wire/WireMiniGameDialog.h"
#include "minigames/games/wire/WireMiniGameTutorial.h"
#include "minigames/games/wire/WirePointerHandler.h"
#include "minigames/games/wire/WireWidget.h"

namespace game {

// The caller may pass its own registry; otherwise the global one is filled. Each name is a
// literal, so renaming a class in C++ leaves the name in existing data valid as long as the string
// is kept.
void RegisterMiniGamesTypes(engine::TypeRegistry& types) {
    // Only the concrete starters are listed. The base they share is a template and has no single
    // type to register.
    types.Register<ModularPopupStartCircuitMiniGame>("ModularPopupStartCircuitMiniGame");
    types.Register<ModularPopupStartPipeMiniGame>("ModularPopupStartPipeMiniGame");
    types.Register<ModularPopupStartWireMiniGame>("ModularPopupStartWireMiniGame");
    types.Register<RequestNavigationRescanOnMinigameComplete>(
        "RequestNavigationRescanOnMinigameComplete");
    // The dialogs are registered alongside their widgets and pointer handlers, since a template
    // can name any of them separately.
    types.Register<CircuitMiniGameDialog>("CircuitMiniGameDialog");
    types.Register<PieceRotatingMinigameWidget>("PieceRotatingMinigameWidget");
    types.Register<CircuitWidget>("CircuitWidget");
    types.Register<WaterPipeMiniGameDialog>("WaterPipeMiniGameDialog");
    types.Register<PressureWidget>("PressureWidget");
    types.Register<PressurePointerHandler>("PressurePointerHandler");
    types.Register<WireMiniGameDialog>("WireMiniGameDialog");
    types.Register<WireWidget>("WireWidget");
    types.Register<WirePointerHandler>("WirePointerHandler");
    types.Register<WireLineRenderer>("WireLineRenderer");
    types.Register<WireMiniGameTutorial>("WireMiniGameTutorial");
}

}  // namespace game

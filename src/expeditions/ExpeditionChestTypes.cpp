/*
 * Enters the world chest and the gamble chest's parts into the type registry, as the last group
 * RegisterExpeditionTypes calls.
 */
#include "engine/schema/TypeRegistry.h"
#include "expeditions/ExpeditionTypeGroups.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestVisuals.h"

namespace game {

// A further chest component needs both its header above and its own line here.
void RegisterExpeditionChestTypes(engine::TypeRegistry& types) {
    types.Register<WorldChest>("WorldChest");
    types.Register<WorldGambleChest>("WorldGambleChest");
    types.Register<WorldGambleChestAnimator>("WorldGambleChestAnimator");
    types.Register<WorldGambleChestVisuals>("WorldGambleChestVisuals");
    types.Register<WorldGambleChestModularPopup>("WorldGambleChestModularPopup");
}

}  // namespace game

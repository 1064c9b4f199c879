/*
 * Enters the guidance dialog and the tutorial components in the engine's type registry, each under
 * a text name. The name is a separate literal, so renaming a class in C++ does not change the name
 * it is registered under.
 */
#include "engine/schema/TypeRegistry.h"
#include "objectives/ObjectiveTypeGroups.h"
#include "objectives/tutorial/DestroyBushGuidance.h"
#include "objectives/tutorial/GiveGemsRewardBeforeMovementTutorial.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "objectives/tutorial/MovementGuidance.h"
#include "objectives/tutorial/UltimateWeaponGuidance.h"

namespace game {

void RegisterGuidanceTypes(engine::TypeRegistry& types) {
    types.Register<GuidanceDialog>("GuidanceDialog");
    types.Register<MovementGuidance>("MovementGuidance");
    types.Register<DestroyBushGuidance>("DestroyBushGuidance");
    types.Register<UltimateWeaponGuidance>("UltimateWeaponGuidance");
    types.Register<GiveGemsRewardBeforeMovementTutorial>("GiveGemsRewardBeforeMovementTutorial");
}

}  // namespace game

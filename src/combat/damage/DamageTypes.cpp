/*
 * Registers the status component under the name used to look it up.
 */
#include "combat/damage/DamageTypes.h"

#include "combat/damage/StatusOwner.h"

namespace game {

void RegisterDamageTypes(engine::TypeRegistry& types) {
    types.Register<StatusOwner>("StatusOwner");
}

}  // namespace game

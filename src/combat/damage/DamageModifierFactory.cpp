/*
 * Runs the given maker with an instantiator fetched from the provider on each call, never kept
 * between calls.
 */
#include "combat/damage/DamageModifierFactory.h"

#include "foundation/scenes/InstantiatorProvider.h"

namespace game {

std::unique_ptr<IDamageModifier> DamageModifierFactory::Create(Maker maker,
                                                               engine::ExtraArgs& extras) {
    return maker(instantiatorProvider_.Instantiator(), extras);
}

}  // namespace game

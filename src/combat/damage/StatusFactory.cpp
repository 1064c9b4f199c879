/*
 * Turns a status setup into its handler. One kind has a handler class of its own; the kinds that
 * merely change a player stat share StatChangeStatusHandler and differ by the entry StatChangeOf
 * returns for them.
 */
#include "combat/damage/StatusFactory.h"

#include <optional>

#include "combat/damage/StatChangeStatusHandler.h"
#include "combat/damage/SurroundingEnemiesDamageChangeStatusHandler.h"
#include "engine/core/Log.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {
namespace {

// A new kind that only changes a stat needs just a case here. Kinds without one give nullopt,
// which CreateHandler logs and answers with null.
std::optional<StatChange> StatChangeOf(StatusTypeId type) {
    using Op = StatModifierOperationTypeId;
    switch (type) {
        case StatusTypeId::CritDamageChange:
            // This entry alone uses the percent operation; the others add the setup's value to the
            // stat.
            return StatChange{PlayerStatTypeId::CriticalDamageMultiplier, Op::IncreaseInPercents};
        case StatusTypeId::DamageToBossesChange:
            return StatChange{PlayerStatTypeId::DamageToBossesMultiplier, Op::Increase};
        case StatusTypeId::DamageChange:
            return StatChange{PlayerStatTypeId::DamageAddition, Op::Increase};
        case StatusTypeId::IncomingDamageChange:
            return StatChange{PlayerStatTypeId::IncomingDamage, Op::Increase};
        case StatusTypeId::IgnoreUltimateCooldownChange:
            return StatChange{PlayerStatTypeId::IgnoreUltimateCooldown, Op::Increase};
        case StatusTypeId::RicochetChanceChange:
            return StatChange{PlayerStatTypeId::RicochetChance, Op::Increase};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<BaseStatusHandler> StatusFactory::CreateHandler(const StatusSetup& setup) {
    // Asked for at each call and not kept, so the handler is built by the instantiator the
    // provider gives at that moment.
    engine::IInstantiator& instantiator = instantiatorProvider_.Instantiator();
    if (setup.TypeId == StatusTypeId::SurroundingEnemiesDamageChange) {
        return instantiator.Instantiate<SurroundingEnemiesDamageChangeStatusHandler>(setup);
    }
    if (const std::optional<StatChange> change = StatChangeOf(setup.TypeId)) {
        // The setup and the stat change are passed along as constructor arguments, while the
        // player core is injected.
        return instantiator.Instantiate<StatChangeStatusHandler>(setup, *change);
    }
    engine::log::Error("Status handler not implemented for type: " + EnumText(setup.TypeId));
    return nullptr;
}

}  // namespace game

#pragma once

#include "foundation/binding/Placeholders.h"

// The items, inventory and crafting services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct EquipmentRefundFacade final : Placeholder<EquipmentRefundFacade> {};
struct RefundStrategyFactory final : Placeholder<RefundStrategyFactory> {};
using EquipmentRefundInstaller =
    FeatureInstaller<EquipmentRefundFacade, AndSelf<RefundStrategyFactory>>;

}  // namespace game::pending

/*
 * Registers the refund facade and the strategy factory, whose interface binding supplies the
 * argument that the facade's constructor needs.
 */
#include "items/equipment/EquipmentRefundInstaller.h"

#include "foundation/scenes/InstantiatorProvider.h"
#include "items/equipment/EquipmentRefundFacade.h"
#include "items/equipment/IRefundStrategyFactory.h"
#include "items/equipment/RefundStrategyFactory.h"

namespace game {

void EquipmentRefundInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<EquipmentRefundFacade>();
    c.BindInterfacesAndSelfTo<RefundStrategyFactory>();
}

}  // namespace game

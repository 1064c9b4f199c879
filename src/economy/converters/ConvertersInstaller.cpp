/*
 * Registers the converter services in this installer's container. The balance and the information
 * service can be requested by interface or by class.
 */
#include "economy/converters/ConvertersInstaller.h"

#include "config/IConfigsService.h"
#include "economy/converters/ConverterBalance.h"
#include "economy/converters/ConverterFacade.h"
#include "economy/converters/ConvertersInfo.h"
#include "economy/converters/IConverterFactory.h"
#include "economy/trading/ITradeService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IRepairableRegistry.h"
#include "foundation/contracts/hub/IScavengersLevel.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"

namespace game {

void ConvertersInstaller::InstallBindings() {
    // Bound under its own type only, so code resolving from these bindings must name
    // ConverterFacade itself; the two bindings below also answer to their interfaces.
    Container().Bind<ConverterFacade>();
    Container().BindInterfacesAndSelfTo<ConverterBalance>();
    Container().BindInterfacesAndSelfTo<ConvertersInfo>();
}

}  // namespace game

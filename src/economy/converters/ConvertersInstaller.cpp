#include "economy/converters/ConvertersInstaller.h"

#include "config/IConfigsService.h"
#include "economy/PendingEconomyServices.h"
#include "economy/converters/ConverterBalance.h"
#include "economy/converters/ConverterFacade.h"
#include "economy/converters/IConverterFactory.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"

namespace game {

void ConvertersInstaller::InstallBindings() {
    Container().Bind<ConverterFacade>();
    Container().BindInterfacesAndSelfTo<ConverterBalance>();
    Container().BindInterfacesAndSelfTo<pending::ConvertersInfo>();
}

}  // namespace game

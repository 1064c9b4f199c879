/*
 * Registers the merchant's three classes under their interfaces, so that MerchantShop receives its
 * prices and MerchantInfo its offers without naming a concrete class.
 */
#include "economy/merchant/MerchantInstaller.h"

#include "config/IConfigsService.h"
#include "economy/merchant/MerchantInfo.h"
#include "economy/merchant/MerchantOfferFactory.h"
#include "economy/merchant/MerchantShop.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

namespace game {

void MerchantInstaller::InstallBindings() {
    Container().BindInterfacesTo<MerchantShop>();
    // Its contracts include engine::ITickable besides IMerchantInfo, so this one binding also
    // covers the daily check.
    Container().BindInterfacesTo<MerchantInfo>();
    Container().BindInterfacesTo<MerchantOfferFactory>();
}

}  // namespace game

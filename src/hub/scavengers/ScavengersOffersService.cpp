/*
 * Answers whether the scavenger boost was bought, reading the flag from the shop record at each
 * call.
 */
#include "hub/scavengers/ScavengersOffersService.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

ScavengersOffersService::~ScavengersOffersService() = default;

bool ScavengersOffersService::IsBoostPurchased() {
    return saveDataService_.LoadData<ShopSaveData>()->scavengerBoostPurchased;
}

}  // namespace game

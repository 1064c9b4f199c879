/*
 * Moves the content of two retired records, boss and merchant, into the records that hold it now,
 * and deletes the old ones. The two moves are independent of each other, and the presence of the
 * old record is the only sign that a move is still due.
 */
#include "persistence/migration/BossAndMerchantDatasMigrationStep.h"

#include "foundation/logging/Log.h"
#include "persistence/migration/BossSaveData.h"
#include "persistence/migration/MerchantData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

void BossAndMerchantDatasMigrationStep::Migrate() {
    MoveBossData();
    MoveMerchantData();
}

void BossAndMerchantDatasMigrationStep::MoveBossData() {
    if (!saveDataService_.HasData<BossSaveData>()) {
        return;
    }
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const auto boss = saveDataService_.LoadData<BossSaveData>();
    // The old values replace those in the expeditions record and are not merged: an old list of
    // three statistics leaves exactly those three. The other members keep what was loaded.
    expeditions->lastTicketResetTime = boss->lastTicketResetTime;
    expeditions->grantedLimitedRewards = boss->grantedLimitedRewards;
    expeditions->bossStatistics = boss->bossStatistics;
    saveDataService_.SaveData(expeditions);
    saveDataService_.DeleteData<BossSaveData>();
    Log::Migration("Moved BossSaveData to ExpeditionsSaveData");
}

void BossAndMerchantDatasMigrationStep::MoveMerchantData() {
    if (!saveDataService_.HasData<MerchantData>()) {
        return;
    }
    const auto merchant = saveDataService_.LoadData<MerchantData>();
    const auto shop = saveDataService_.LoadData<ShopSaveData>();
    // The fields change their names on the way, as the shop record prefixes them with "merchant";
    // the rest of the shop's content is left alone.
    shop->merchantLastRefreshUnix = merchant->lastRefreshUnix;
    shop->merchantCurrentVersion = merchant->currentVersion;
    shop->merchantIsNew = merchant->isNew;
    shop->merchantOfferData = merchant->offerData;
    // Refused before the server time is known; the held shop record keeps the values.
    saveDataService_.SaveData(shop);
    saveDataService_.DeleteData<MerchantData>();
    Log::Migration("Moved MerchantData to ShopSaveData");
}

}  // namespace game

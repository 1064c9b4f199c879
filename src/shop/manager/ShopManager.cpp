/*
 * Decides whether the shop may open and keeps a viewed flag per shop group in the shop record,
 * leaving purchases and crates to two injected services. The flag methods load the record through
 * GetShopData on each call, as the manager keeps no copy of it. A flag is written first and the
 * event raised after, so listeners run once the change is made.
 */
#include "shop/manager/ShopManager.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

// Compares the enum's numbers, so it holds only while NoAds is the lowest group and EnhancerPacks
// the highest; a group added outside them must move a bound.
bool IsKnownGroup(ShopGroupType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(ShopGroupType::NoAds) &&
           value <= static_cast<int>(ShopGroupType::EnhancerPacks);
}

// The first entry of the group; a stored group outside the known ones never matches.
ShopNotificationData* FindNotification(ShopSaveData& shop, ShopGroupType type) {
    if (!IsKnownGroup(type)) {
        return nullptr;
    }
    for (ShopNotificationData& notification : shop.shopNotifications) {
        if (notification.shopGroupType == type) {
            return &notification;
        }
    }
    return nullptr;
}

}  // namespace

ShopManager::ShopManager(ISaveDataService& saveDataService, MapTypeProvider& mapTypeProvider,
                         ITimeService& timeService, ISoftPurchaseService& purchasing,
                         IShopCrateManager& crates)
    : saveDataService_(saveDataService),
      mapTypeProvider_(mapTypeProvider),
      timeService_(timeService),
      purchasing_(purchasing),
      crates_(crates) {}

std::shared_ptr<ShopSaveData> ShopManager::GetShopData() {
    return saveDataService_.LoadData<ShopSaveData>();
}

void ShopManager::SetGroupNotificationViewed(ShopGroupType type, bool viewed) {
    // FindNotification returns null both for an unknown group and for a missing entry, so without
    // this test each call with an unknown group would append another entry that no lookup finds.
    if (!IsKnownGroup(type)) {
        engine::log::Error("[Shop] No shop group " + std::to_string(static_cast<int>(type)));
        return;
    }
    const std::shared_ptr<ShopSaveData> shop = GetShopData();
    if (ShopNotificationData* notification = FindNotification(*shop, type)) {
        notification->isViewed = viewed;
    } else {
        shop->shopNotifications.push_back({type, viewed});
    }
    onShopNotificationViewed_.Raise();
}

bool ShopManager::IsGroupViewed(ShopGroupType type) {
    const ShopNotificationData* notification = FindNotification(*GetShopData(), type);
    // A group with no entry yet counts as not viewed.
    return notification != nullptr && notification->isViewed;
}

bool ShopManager::IsShopAvailable() {
    if (!timeService_.ServerTimeReceived()) {
        return false;
    }
    // Outside the tutorial zone the answer is yes without loading the game record.
    if (mapTypeProvider_.MapType() != MapType::TutorialZone) {
        return true;
    }
    const auto game = saveDataService_.LoadData<GameSaveDataV2>();
    return game->mapsData.IsCompletedOnAnyMap(std::string(Constants::PICKUP_GUN_OBJECTIVE_GUID));
}

engine::Task<void> ShopManager::InitializeAsync() {
    crates_.Initialize();
    return engine::CompletedTask();
}

}  // namespace game

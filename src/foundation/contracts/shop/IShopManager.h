#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/contracts/shop/ShopGroupType.h"

namespace game {

class IShopCrateManager;
class ISoftPurchaseService;
class ShopSaveData;

// The shop as the features that read its purchases, pay in it or show its dots reach it.
class IShopManager {
public:
    virtual ~IShopManager() = default;
    virtual IShopCrateManager& Crates() = 0;
    // Every payment that is not money.
    virtual ISoftPurchaseService& Purchasing() = 0;
    // The held shop record.
    virtual std::shared_ptr<ShopSaveData> GetShopData() = 0;
    // Sets the viewed flag of the group's notification in the held record, adding the entry
    // when the group has none; does not save.
    virtual void SetGroupNotificationViewed(ShopGroupType type, bool viewed) = 0;
    // Whether the group's notification was viewed: the first record of its kind; false without
    // one.
    virtual bool IsGroupViewed(ShopGroupType type) = 0;
    // Whether the shop can be opened now.
    virtual bool IsShopAvailable() = 0;
    // Raised by SetGroupNotificationViewed.
    virtual engine::Event<>& OnShopNotificationViewed() = 0;
};

}  // namespace game

#pragma once

#include <memory>

namespace game {

class ShopSaveData;

// The shop as the features that read its purchases reach it.
class IShopManager {
public:
    virtual ~IShopManager() = default;
    // The held shop record.
    virtual std::shared_ptr<ShopSaveData> GetShopData() = 0;
    // Whether the shop can be opened now.
    virtual bool IsShopAvailable() = 0;
};

}  // namespace game

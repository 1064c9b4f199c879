#pragma once

#include <memory>

namespace game {

class ShopSaveData;

// The shop record as the shop's own services reach it.
class IShopSaveService {
public:
    virtual ~IShopSaveService() = default;
    // The held shop record.
    virtual std::shared_ptr<ShopSaveData> GetShopData() = 0;
};

}  // namespace game

/*
 * Gives classes that depend on IShopSaveService the shop record without a load call of their own.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "shop/manager/IShopSaveService.h"

namespace game {

class ISaveDataService;

class ShopSaveService final : public IShopSaveService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IShopSaveService>;

    explicit ShopSaveService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    std::shared_ptr<ShopSaveData> GetShopData() override;

private:
    // Held by reference, so it has to outlive this object.
    ISaveDataService& saveDataService_;
};

}  // namespace game

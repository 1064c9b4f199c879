#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStoreSaveService.h"

namespace game {

class IConfigsService;
class ISaveDataService;
class StoreProductConfig;

// The identifier a product's purchases are recorded under: its store identifier, or the
// type's name and "_free" for a free product.
std::string PurchaseRecordIdentifier(const StoreProductConfig& config);

class StoreSaveService final : public IStoreSaveService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService>;
    using Contracts = engine::Contracts<IStoreSaveService>;

    StoreSaveService(ISaveDataService& saveDataService, IConfigsService& configs)
        : saveDataService_(saveDataService), configs_(configs) {}

    bool IsProductPurchased(StoreProductTypeId type) override;
    void ResetPurchaseCount(StoreProductTypeId type) override;
    const ShopPurchaseInfo* LoadPurchaseInfo(StoreProductTypeId type) override;

private:
    // Empty for a product without a configuration.
    std::string RecordIdentifier(StoreProductTypeId type) const;

    ISaveDataService& saveDataService_;
    IConfigsService& configs_;
};

}  // namespace game

#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Declarations.h"
#include "shop/store/resets/IStoreResetAction.h"

namespace game {

class IConfigsService;
class IInventory;
class ISaveDataService;
struct DailyOfferData;
struct DailyOfferEquipmentData;

// Daily: new material and equipment deals, and the bought deals may be bought again.
class DailyDealsResetAction final : public IStoreResetAction {
public:
    static constexpr int MATERIAL_OFFERS_AMOUNT = 3;
    static constexpr int EQUIPMENT_OFFERS_AMOUNT = 2;
    // The deals' purchase records carry it in their identifiers.
    static constexpr std::string_view DAILY_PURCHASE_SUB_STRING = "daily";

    using Deps = engine::Deps<ISaveDataService, IConfigsService, IInventory>;
    DailyDealsResetAction(ISaveDataService& saves, IConfigsService& configs, IInventory& inventory)
        : saves_(saves), configs_(configs), inventory_(inventory) {}
    void Reset() override;

private:
    // The preferred materials one after another, the least-owned one at the shop's discount.
    std::vector<DailyOfferData> MakeMaterialDeals();
    // Drawn from the database's equipment, the first Fine, the second Fine or Great by weight.
    std::vector<DailyOfferEquipmentData> MakeEquipmentDeals();

    ISaveDataService& saves_;
    IConfigsService& configs_;
    IInventory& inventory_;
};

}  // namespace game

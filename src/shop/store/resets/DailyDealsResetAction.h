#pragma once

#include <string_view>

#include "engine/di/Declarations.h"
#include "shop/store/resets/IStoreResetAction.h"

namespace game {

class IConfigsService;
class IInventory;
class ISaveDataService;

// Daily: new material and equipment deals, and the bought deals may be bought again. The draws
// are seeded by the day's reset time, apart from the game's random sequence.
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
    ISaveDataService& saves_;
    IConfigsService& configs_;
    IInventory& inventory_;
};

}  // namespace game

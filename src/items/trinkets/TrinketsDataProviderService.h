/*
 * Declares the lookup over saved trinkets. It holds only its two services and no entries, as each
 * call goes back to the held record.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/trinkets/ITrinketsDataProviderService.h"

namespace game {

class ISaveDataService;
class ITrinketsInitializer;

class TrinketsDataProviderService final : public ITrinketsDataProviderService {
public:
    using Deps = engine::Deps<ITrinketsInitializer, ISaveDataService>;
    using Contracts = engine::Contracts<ITrinketsDataProviderService>;

    TrinketsDataProviderService(ITrinketsInitializer& initializer,
                                ISaveDataService& saveDataService);

    TrinketData* GetTrinketDataByType(TrinketType type) override;
    CharmData* GetCharmDataByIndex(TrinketType type, int charmIndex) override;
    std::map<TrinketType, TrinketData*> GetTrinketsData() override;

private:
    // Used by GetTrinketsData alone, to judge the record and repair it before mapping.
    ITrinketsInitializer& initializer_;
    ISaveDataService& saveDataService_;
};

}  // namespace game

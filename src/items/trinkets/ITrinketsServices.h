#pragma once

#include <map>

#include "foundation/contracts/items/ITrinketsFacade.h"
#include "items/trinkets/ICharmsCalculatorService.h"
#include "items/trinkets/ICharmsUpgradeService.h"
#include "items/trinkets/ITrinketsCalculatorService.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "items/trinkets/ITrinketsInitializer.h"
#include "items/trinkets/ITrinketsUpgradeService.h"

namespace game {

// The whole trinkets facade: the player's view of it plus the upgrades and the saved entries,
// for the enhancer screens and the debug tools above this layer.
class ITrinketsServices : public ITrinketsFacade {
public:
    virtual ITrinketsUpgradeService& TrinketsUpgrade() = 0;
    ITrinketsCalculatorService& TrinketsCalculator() override = 0;
    virtual ICharmsUpgradeService& CharmsUpgrade() = 0;
    ICharmsCalculatorService& CharmsCalculator() override = 0;
    virtual ITrinketsDataProviderService& TrinketsDataProvider() = 0;
    virtual ITrinketsInitializer& Initializer() = 0;

    TrinketData* GetTrinketDataByType(TrinketType type) {
        return TrinketsDataProvider().GetTrinketDataByType(type);
    }
    std::map<TrinketType, TrinketData*> GetTrinketsData() {
        return TrinketsDataProvider().GetTrinketsData();
    }
    CharmData* GetCharmDataByIndex(TrinketType type, int charmIndex) {
        return TrinketsDataProvider().GetCharmDataByIndex(type, charmIndex);
    }
};

}  // namespace game

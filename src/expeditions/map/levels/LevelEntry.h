#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class IExpeditionEntryFee;
class IInventory;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;
class IZonesFacade;

// The checks of a level card's enter button, in order: gas, then combat power; a shortfall
// opens its acquisition dialog and spends nothing. Entry holds the level's gas, which is spent
// once the level is built.
class LevelEntry {
public:
    static constexpr const char* kGetMoreGasAdKey = "AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE";
    static constexpr const char* kGetMoreGasHardOutcome =
        "get_expedition_missing_resource_hard_outcome";
    static constexpr const char* kGetMoreGasSource = "get_more_resource:expedition_enter";

    enum class Outcome { NotEnoughGas, NotEnoughCombatPower, Entered };

    LevelEntry(IInventory& inventory, IPaidProductsFacade& paidProducts,
               IPlayerCalculatorFacade& playerCalculator, IZonesFacade& zonesFacade,
               IExpeditionEntryFee& entryFee);

    // A zone or level without configuration is refused as not enough gas would be: nothing
    // is spent and the refusal is logged.
    Outcome TryEnter(ExpeditionZoneName zone, int levelIndex);
    bool HaveEnoughCombatPower(ExpeditionZoneName zone, int levelIndex);

private:
    IInventory& inventory_;
    IPaidProductsFacade& paidProducts_;
    IPlayerCalculatorFacade& playerCalculator_;
    IZonesFacade& zonesFacade_;
    IExpeditionEntryFee& entryFee_;
};

}  // namespace game

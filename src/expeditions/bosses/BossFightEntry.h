#pragma once

namespace game {

class BossesBalance;
class IInventory;
class IOfferFacade;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;

// The checks of the boss dialog's enter button, in order: gas, combat power, boss tokens. The
// first shortfall opens its acquisition dialog or offer and spends nothing. Entry spends the
// gas, then the tokens; a refused token spend gives the gas back.
class BossFightEntry {
public:
    static constexpr const char* kEnterSource = "expedition_enter";

    enum class Outcome { NotEnoughGas, NotEnoughCombatPower, NotEnoughTokens, SpendRefused, Paid };

    BossFightEntry(IInventory& inventory, IPaidProductsFacade& paidProducts,
                   IPlayerCalculatorFacade& playerCalculator, IOfferFacade& offers);

    Outcome TryPay(const BossesBalance& balance, int requiredCombatPower);

private:
    IInventory& inventory_;
    IPaidProductsFacade& paidProducts_;
    IPlayerCalculatorFacade& playerCalculator_;
    IOfferFacade& offers_;
};

}  // namespace game

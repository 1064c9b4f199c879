/*
 * Decides whether a boss fight may be entered and takes its price. The checks come first and spend
 * nothing, then two spends run in turn, each able to refuse in spite of the check before it. Every
 * path ends in one Outcome, and only Paid means that both prices were taken.
 */
#include "expeditions/bosses/BossFightEntry.h"

#include <string>

#include "config/balance/BossesBalance.h"
#include "config/remote/OfferTypeId.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossRequirements.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

namespace br = boss_requirements;

BossFightEntry::BossFightEntry(IInventory& inventory, IPaidProductsFacade& paidProducts,
                               IPlayerCalculatorFacade& playerCalculator, IOfferFacade& offers)
    : inventory_(inventory),
      paidProducts_(paidProducts),
      playerCalculator_(playerCalculator),
      offers_(offers) {}

BossFightEntry::Outcome BossFightEntry::TryPay(const BossesBalance& balance,
                                               int requiredCombatPower) {
    const int gasRequired = balance.gasRequirement;
    const int tokensRequired = balance.bossTicketsRequirement;
    if (!inventory_.HaveEnoughResourceAmount(br::kGasKey, gasRequired)) {
        paidProducts_.OpenGetMoreGasDialog(gasRequired, br::kGetMoreGasAdKey,
                                           br::kGetMoreGasHardOutcome, br::kGetMoreGasSource);
        return Outcome::NotEnoughGas;
    }
    if (!playerCalculator_.CombatPowerCalculator().HaveEnoughCombatPower(requiredCombatPower)) {
        paidProducts_.OpenLowCombatPowerDialog(requiredCombatPower);
        return Outcome::NotEnoughCombatPower;
    }
    // Tokens are checked before the gas is touched, so a plain shortage of tokens needs no refund.
    if (!inventory_.HaveEnoughResourceAmount(br::kBossTokenKey, tokensRequired)) {
        offers_.ShowOffer(OfferTypeId::BossToken);
        return Outcome::NotEnoughTokens;
    }
    // The amount was checked above, but a missing resource or a refused spend still ends here,
    // before anything has been taken.
    Resource* gas = inventory_.GetResource(br::kGasKey);
    if (gas == nullptr || !gas->TrySpend(gasRequired, kEnterSource)) {
        engine::log::Error(
            "[BossFightEntry] The gas of the boss fight could not be spent: "
            "nothing entered");
        return Outcome::SpendRefused;
    }
    Resource* tokens = inventory_.GetResource(br::kBossTokenKey);
    if (tokens == nullptr || !tokens->TrySpend(tokensRequired, kEnterSource)) {
        // The gas is already spent at this point, so the same amount goes back under the same
        // source: a fight priced at 5 gas takes 5 and returns 5.
        gas->Add(gasRequired, kEnterSource);
        engine::log::Error(
            "[BossFightEntry] The boss tokens could not be spent: the gas is "
            "given back and nothing entered");
        return Outcome::SpendRefused;
    }
    return Outcome::Paid;
}

}  // namespace game

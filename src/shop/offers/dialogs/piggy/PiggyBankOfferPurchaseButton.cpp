/*
 * Routes a click by whether the bank may be bought: an enabled button goes on to the base
 * purchase, a disabled one shows a message.
 */
#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "shop/buttons/ButtonMessage.h"

namespace game {

void PiggyBankOfferPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    OfferPurchaseButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferPurchaseButton::Construct);
}

void PiggyBankOfferPurchaseButton::Construct(IUIManager& uiManager,
                                             IZombieNestsCoreFacade& nestsCore) {
    uiManager_ = &uiManager;
    nestsCore_ = &nestsCore;
}

// The flag is separate from the button's interactable state, because the click has to arrive for
// the message to appear.
void PiggyBankOfferPurchaseButton::ClickPerformed() {
    if (isEnabled_) {
        OfferPurchaseButton::ClickPerformed();
        return;
    }
    ShowButtonMessage(uiManager_, *this, "PIGGY_BANK_NOT_ENOUGH_MUTAGEN");
}

void PiggyBankOfferPurchaseButton::OnPurchaseStarted() {
    if (nestsCore_ != nullptr) {
        // Uses the bank from the latest SetPiggyBank call.
        nestsCore_->PiggyBank().SetPurchaseInProgressNumber(piggyBank_.number);
    }
}

}  // namespace game

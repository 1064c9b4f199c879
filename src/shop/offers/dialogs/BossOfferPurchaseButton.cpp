/*
 * Sends a tap on the boss-token buy button to the normal purchase while buying is allowed, and
 * otherwise shows the limit message.
 */
#include "shop/offers/dialogs/BossOfferPurchaseButton.h"

#include "engine/di/Instantiator.h"
#include "shop/buttons/ButtonMessage.h"

namespace game {

void BossOfferPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class gets its services first; the UI manager is needed only for the message.
    OfferPurchaseButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossOfferPurchaseButton::Construct);
}

void BossOfferPurchaseButton::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void BossOfferPurchaseButton::ClickPerformed() {
    if (isEnabled_) {
        OfferPurchaseButton::ClickPerformed();
        // Without this return, a successful tap would show the limit message too.
        return;
    }
    ShowButtonMessage(uiManager_, *this, "DAILY_LIMIT_REACHED");
}

}  // namespace game

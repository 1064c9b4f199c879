/*
 * Lets a click through to the normal purchase only while the player's choice is complete.
 */
#include "shop/buttons/ResourceOfferShopButton.h"

#include "engine/di/Instantiator.h"
#include "shop/buttons/ButtonMessage.h"

namespace game {

void ResourceOfferShopButton::InjectFrom(engine::IInstantiator& instantiator) {
    OfferPurchaseButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceOfferShopButton::Construct);
}

void ResourceOfferShopButton::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void ResourceOfferShopButton::ClickPerformed() {
    // canPurchase_ starts false, so a new button answers with the message until SetEnabled(true)
    // is called.
    if (canPurchase_) {
        OfferPurchaseButton::ClickPerformed();
        return;
    }
    ShowButtonMessage(uiManager_, *this, "SELECT_RESOURCES_TO_PURCHASE");
}

}  // namespace game

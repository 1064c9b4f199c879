/*
 * Gates the buy tap on a flag the dialog sets. While the flag is on, a tap goes to the base
 * button's purchase; while it is off, the tap shows the select message, provided the localization
 * service was injected.
 */
#include "shop/offers/dialogs/resources/DailyResources1xOfferPurchaseButton.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/buttons/ButtonMessage.h"

namespace game {

void DailyResources1xOfferPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    OfferPurchaseButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyResources1xOfferPurchaseButton::Construct);
}

void DailyResources1xOfferPurchaseButton::Construct(IUIManager& uiManager,
                                                    ILocalizationService& localizationService) {
    uiManager_ = &uiManager;
    localizationService_ = &localizationService;
}

// Static, so the dialog can put the same text in its info line without a button.
std::string DailyResources1xOfferPurchaseButton::SelectCountText(
    ILocalizationService& localizationService) {
    return localizationService.GetLocalizedString(kSelectCountKey, {"1"});
}

// The flag is read at each tap, so a choice given back blocks the next purchase at once.
void DailyResources1xOfferPurchaseButton::ClickPerformed() {
    if (isEnabled_) {
        OfferPurchaseButton::ClickPerformed();
        return;
    }
    if (localizationService_ != nullptr) {
        ShowButtonMessageText(uiManager_, *this, SelectCountText(*localizationService_));
    }
}

}  // namespace game

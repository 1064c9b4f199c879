/*
 * Runs a purchase from price label to result. Setup stores the product and the callbacks and fills
 * in the price texts; a click then either reports that the button is unavailable or asks the store
 * to buy. The store's answer comes back through OnPurchaseResult, which informs the owner first
 * and shows a message on failure. Construct has to run before Setup, since the prices come from
 * the store facade.
 */
#include "shop/offers/ui/OfferPurchaseButton.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/logging/Log.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void OfferPurchaseButton::Describe(engine::Schema<OfferPurchaseButton>& s) {
    s.Base<Button>();
    s.Field("fakePriceText", &OfferPurchaseButton::fakePriceText);
}

void OfferPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferPurchaseButton::Construct);
}

void OfferPurchaseButton::Construct(IStoreFacade& storeFacade,
                                    ILocalizationService& localizationService,
                                    IUIManager& uiManager) {
    storeFacade_ = &storeFacade;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void OfferPurchaseButton::Setup(std::shared_ptr<const StoreProductConfig> config,
                                PurchaseCallback onPurchase, Callback onClickUnavailable) {
    config_ = std::move(config);
    onPurchase_ = std::move(onPurchase);
    onClickUnavailable_ = std::move(onClickUnavailable);
    // The product and callbacks are already stored at this point, so only the texts are left as
    // they were.
    if (!config_ || storeFacade_ == nullptr) {
        return;
    }
    // A free product shows a word instead of a store price; without a localization service the key
    // itself serves as the label.
    if (config_->paymentTypeId == PaymentTypeId::Free) {
        SetText(localizationService_ != nullptr ? localizationService_->GetLocalizedString("FREE")
                                                : "FREE");
    } else {
        SetText(storeFacade_->GetProductPrice(config_->type, 1.0F));
    }
    if (engine::Text* fake = fakePriceText.Get()) {
        if (config_->isDiscounted) {
            fake->SetText(
                storeFacade_->GetProductPrice(config_->type, CalculateDiscountMultiplier()));
        }
        // Set both ways, so that setting the button up again with an undiscounted product hides
        // the old price left from the one before.
        fake->gameObject()->SetActive(config_->isDiscounted);
    }
}

float OfferPurchaseButton::CalculateDiscountMultiplier() const {
    const float discount = config_ ? config_->discount : 0.0F;
    // A full (or over-full) discount has no price to undo: show the price as it is.
    if (discount >= 100.0F) {
        return 1.0F;
    }
    // With a discount of 20 this gives 100 / 80 = 1.25, so a product sold at 8 shows 10 as its
    // former price; a discount of 50 gives 2. No discount or no product gives 1.
    return 100.0F / (100.0F - discount);
}

void OfferPurchaseButton::ClickPerformed() {
    Button::ClickPerformed();
    // The base class has already handled the click here, so its own click behaviour also happens
    // for an unavailable button.
    if (!isInteractable_) {
        if (onClickUnavailable_) {
            onClickUnavailable_();
        }
        return;
    }
    if (!config_ || storeFacade_ == nullptr) {
        // The player sees the general failure message, while onPurchase_ is not called because no
        // purchase was attempted.
        ShowFailure(PurchaseResult::PurchaseError);
        Log::Shop("OfferPurchaseButton: " + Name() + " has no config set");
        return;
    }
    // Comes before the request so that whatever a subclass records is in place when the result
    // arrives, even if the store answers within the call.
    OnPurchaseStarted();
    storeFacade_->Purchase(config_->type,
                           [this](PurchaseResult result) { OnPurchaseResult(result); });
}

void OfferPurchaseButton::OnPurchaseResult(PurchaseResult result) {
    // The owner hears every result, failures included, and before the failure message appears.
    if (onPurchase_) {
        onPurchase_(result);
    }
    if (result != PurchaseResult::Success) {
        ShowFailure(result);
    }
}

// Results without a case of their own, Success among them, fall to the general failure key, so
// call it only for purchases that failed.
const char* OfferPurchaseButton::FailureKey(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::NotEnoughSoftCurrency:
            return "NOT_ENOUGH_COINS";
        case PurchaseResult::NotEnoughHardCurrency:
            return "NOT_ENOUGH_GEMS";
        case PurchaseResult::NotEnoughKeys:
            return "NOT_ENOUGH_KEYS";
        case PurchaseResult::NetworkError:
            return "AD_NOT_READY";
        default:
            return "PURCHASE_FAILED";
    }
}

void OfferPurchaseButton::ShowFailure(PurchaseResult result) {
    const char* key = FailureKey(result);
    const std::string text =
        localizationService_ != nullptr ? localizationService_->GetLocalizedString(key) : key;
    // The sound does not depend on the dialog: it plays even when no informational dialog is found
    // below.
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().purchaseFail);
    }
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error("[OfferPurchaseButton] No informational dialog for " + std::string(key));
        return;
    }
    // The message appears at this button's own position.
    info->Show(transform()->Position(), text, kFailureSeconds);
}

}  // namespace game

/*
 * Fills a small, display-only card for one ladder step. Setup keeps the step's product config,
 * draws the first reward pack and then shows either a price or, for a bought step, no button. The
 * services come from injection, which has to run before Setup for the background, price and bought
 * state to appear.
 */
#include "shop/sandwich/ui/SandwichOfferElementPreviewWidget.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

// Only the template's references are registered; the injected services and the step are set at run
// time.
void SandwichOfferElementPreviewWidget::Describe(
    engine::Schema<SandwichOfferElementPreviewWidget>& s) {
    s.Field("background", &SandwichOfferElementPreviewWidget::background);
    s.Field("icon", &SandwichOfferElementPreviewWidget::icon);
    s.Field("amountText", &SandwichOfferElementPreviewWidget::amountText);
    s.Field("fakeButton", &SandwichOfferElementPreviewWidget::fakeButton);
    s.Field("priceText", &SandwichOfferElementPreviewWidget::priceText);
}

void SandwichOfferElementPreviewWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferElementPreviewWidget::ConstructPreview);
}

void SandwichOfferElementPreviewWidget::ConstructPreview(IConfigsService& configsService,
                                                         ILocalizationService& localizationService,
                                                         IStoreFacade& storeFacade) {
    configs_ = &configsService;
    localization_ = &localizationService;
    store_ = &storeFacade;
}

// The step is stored before it is checked, so ProductConfig() returns the new one even when the
// reward is missing and the card is left undrawn.
void SandwichOfferElementPreviewWidget::Setup(std::shared_ptr<const StoreProductConfig> step) {
    productConfig_ = std::move(step);
    if (productConfig_ == nullptr || productConfig_->rewardPacks.empty()) {
        engine::log::Error("Reward is missing in sandwich element preview data");
        return;
    }
    // Only the first pack is drawn; further packs are ignored without a log entry, unlike in
    // SandwichOfferElementWidget, which refuses such a step.
    const RewardPack& first = productConfig_->rewardPacks.front();
    // Both conditions are needed: the pack has to be a resource reward and its config has to
    // resolve. For other rewards the icon, amount and background stay as they are, but the price
    // below is still filled in.
    if (const ResourceBaseConfig* resource = first.resourceConfig.Get();
        first.rewardType == RewardType::Resource && resource != nullptr) {
        ShowSprite(icon.Get(), resource->sprite);
        if (engine::Text* amount = amountText.Get()) {
            amount->SetText(std::to_string(first.amount));
        }
        if (configs_ != nullptr) {
            ShowSprite(background.Get(), configs_->GetBackground(resource));
        }
    }
    if (store_ == nullptr) {
        return;
    }
    // A bought step returns here with its button hidden, so its price text is not touched.
    if (store_->IsPurchased(productConfig_->type)) {
        if (engine::GameObject* button = fakeButton.Get()) {
            button->SetActive(false);
        }
        return;
    }
    if (engine::Text* price = priceText.Get()) {
        // "FREE" needs both the Free payment type and the localization service; without the
        // service even a free step falls back to the store's price text. The 1.0F is passed on to
        // the store as it is.
        price->SetText(productConfig_->paymentTypeId == PaymentTypeId::Free &&
                               localization_ != nullptr
                           ? localization_->GetLocalizedString("FREE")
                           : store_->GetProductPrice(productConfig_->type, 1.0F));
    }
}

}  // namespace game

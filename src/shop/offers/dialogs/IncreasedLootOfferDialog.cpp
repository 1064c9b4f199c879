/*
 * Fills in the loot bonus dialog and opens it. Injection stores the config and localization
 * services; Open then reads one loot modifier, writes it into both texts, binds the product to the
 * buy button and opens the base dialog last. Injection has to come before Open, which uses the
 * stored services directly.
 */
#include "shop/offers/dialogs/IncreasedLootOfferDialog.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/NumberText.h"
#include "shop/offers/dialogs/PremiumTexts.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

void IncreasedLootOfferDialog::Describe(engine::Schema<IncreasedLootOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("multiplierText", &IncreasedLootOfferDialog::multiplierText);
    s.Field("descriptionText", &IncreasedLootOfferDialog::descriptionText);
    s.Field("purchaseButton", &IncreasedLootOfferDialog::purchaseButton);
}

void IncreasedLootOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    // Added to the base's own injection, so the dialog ends up with both sets of services.
    instantiator.InjectMethod(*this, &IncreasedLootOfferDialog::ConstructIncreasedLoot);
}

void IncreasedLootOfferDialog::ConstructIncreasedLoot(IConfigsService& configsService,
                                                      ILocalizationService& localizationService) {
    configs_ = &configsService;
    localization_ = &localizationService;
}

void IncreasedLootOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    // One checked value feeds both texts, so they can't disagree. A remote modifier of 0 arrives
    // here as 1.15 and shows as +15%.
    const float modifier = premium_texts::ShownLootModifier(configs_->RemoteGameConfig());
    if (engine::Text* text = multiplierText.Get()) {
        text->SetText(premium_texts::LootBonusText(modifier));
    }
    if (engine::Text* text = descriptionText.Get()) {
        text->SetText(
            localization_->GetLocalizedString("RECEIVE_MORE_RESOURCES_IN_EXPEDITIONS_FOREVER",
                                              {Extensions::MultiplierToPercent(modifier)}));
    }
    // The product is moved away here, so nothing after this call may read config.
    SetupBuyButton(*this, purchaseButton, std::move(config));
    Dialog::Open();
}

}  // namespace game

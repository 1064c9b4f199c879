/*
 * Shows one store-product offer as a cell and marks it bought when the purchase succeeds. Setup
 * copies the offer, looks up its product and wires the purchase button, whose callbacks lead to
 * OnPurchase or OnFailure. OnPurchase records the success in the local copy and in the merchant
 * info, and ShowBoughtState then redraws the cell from that copy. Construct has to run before
 * Setup, or no product can be found.
 */
#include "shop/merchant/MerchantBuyCashWidget.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/StoreProductConfig.h"
#include "economy/merchant/IMerchantInfo.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/merchant/MerchantCellAnimation.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MerchantBuyCashWidget::Describe(engine::Schema<MerchantBuyCashWidget>& s) {
    s.Field("purchaseButton", &MerchantBuyCashWidget::purchaseButton);
    s.Field("stickerWidget", &MerchantBuyCashWidget::stickerWidget);
    s.Field("icon", &MerchantBuyCashWidget::icon);
    s.Field("amountText", &MerchantBuyCashWidget::amountText);
    s.Field("boughtObject", &MerchantBuyCashWidget::boughtObject);
    s.Field("footerObject", &MerchantBuyCashWidget::footerObject);
}

void MerchantBuyCashWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantBuyCashWidget::Construct);
}

void MerchantBuyCashWidget::Construct(IConfigsService& configsService, IMerchantInfo& merchantInfo,
                                      IUIManager& uiManager) {
    configsService_ = &configsService;
    merchantInfo_ = &merchantInfo;
    uiManager_ = &uiManager;
}

// Stops a running open animation, so that a disabled cell is no longer being scaled.
void MerchantBuyCashWidget::OnDisable() {
    tweens_.Kill();
}

void MerchantBuyCashWidget::Setup(StoreProductTypeId productTypeId,
                                  const MerchantGeneratedOffer& offer) {
    offer_ = offer;
    // A missing service or an unknown product leaves config_ null. That is logged and Setup goes
    // on, handing the null to the button and the sticker.
    config_ = configsService_ != nullptr
                  ? configsService_->GetStoreProductConfigByType(productTypeId)
                  : nullptr;
    if (config_ == nullptr) {
        engine::log::Error("[Merchant] no store product for the offer \"" + offer.guid + "\"");
    }
    // The callbacks hold a Ref instead of this, because a purchase can finish after the cell is
    // gone. Get then gives null and the result is dropped.
    const engine::Ref<MerchantBuyCashWidget> self(this);
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(
            config_,
            [self](PurchaseResult result) {
                if (MerchantBuyCashWidget* cell = self.Get()) {
                    cell->OnPurchase(result);
                }
            },
            [self] {
                if (MerchantBuyCashWidget* cell = self.Get()) {
                    cell->OnFailure();
                }
            });
        // An offer that was bought earlier comes up with its button already disabled.
        button->SetInteractable(!offer.isPurchased);
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(config_);
    }
    // Only the first reward pack is drawn, and only if it is a resource with a config: packs of
    // 100 and 20 units show 100.
    if (config_ != nullptr && !config_->rewardPacks.empty()) {
        const RewardPack& first = config_->rewardPacks.front();
        if (first.rewardType == RewardType::Resource && first.resourceConfig.Get() != nullptr) {
            ShowSprite(icon.Get(), first.resourceConfig.Get()->sprite);
            if (engine::Text* amount = amountText.Get()) {
                amount->SetText(std::to_string(first.amount));
            }
        }
    }
    ShowBoughtState();
}

// One answer drives all three objects, so the bought mark is never active together with the footer
// or the sticker after this call.
void MerchantBuyCashWidget::ShowBoughtState() {
    const bool bought = Purchased();
    if (engine::GameObject* object = boughtObject.Get()) {
        object->SetActive(bought);
    }
    if (engine::GameObject* object = footerObject.Get()) {
        object->SetActive(!bought);
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->gameObject()->SetActive(!bought);
    }
}

void MerchantBuyCashWidget::OnPurchase(PurchaseResult result) {
    // Any result but Success leaves the offer open. A call before the first Setup is ignored too,
    // since there is no offer to mark.
    if (result != PurchaseResult::Success || !offer_) {
        return;
    }
    // Set first, because both the offer passed to SetOfferPurchased and the redraw in
    // ShowBoughtState read this flag.
    offer_->isPurchased = true;
    if (merchantInfo_ != nullptr) {
        merchantInfo_->SetOfferPurchased(*offer_);
    }
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->SetInteractable(false);
    }
    ShowBoughtState();
}

void MerchantBuyCashWidget::OnFailure() {
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        ShowButtonMessage(uiManager_, *button, "ALREADY_PURCHASED");
    }
}

// Asks for the whole hierarchy, so a cell under an inactive parent also counts as inactive and the
// dialog's open animation passes over it.
bool MerchantBuyCashWidget::ActiveInScene() const {
    return gameObject()->ActiveInHierarchy();
}

void MerchantBuyCashWidget::PlayOpenAnimation(float delay, float startScale, float openDuration,
                                              const engine::AnimationCurve& curve) {
    PlayMerchantCellOpen(*transform(), tweens_, delay, startScale, openDuration, curve);
}

}  // namespace game

/*
 * Fills one pooled page with an offer's button, sticker, limit, rewards and title, and reports a
 * successful purchase to its owner. Setup runs again on each use from the pool, so it replaces the
 * callback and offer type left by the previous one. The button's result goes through OnPurchase,
 * which hides the page and then passes the success on. Child widgets missing from the template are
 * skipped.
 */
#include "shop/ui/WeeklyOfferPack.h"

#include <cctype>
#include <string>
#include <utility>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {
namespace {

// Only ASCII letters change, so UTF-8 sequences stay whole.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        // Works on the distance from 'a': 'c' is 2 past it and becomes 'A' + 2, 'C'. Digits,
        // spaces and bytes of multi-byte characters fall outside the range and stay as they are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace

void WeeklyOfferPack::Describe(engine::Schema<WeeklyOfferPack>& s) {
    s.Base<PackPage>();
    s.Field("labelText", &WeeklyOfferPack::labelText);
    s.Field("purchaseButton", &WeeklyOfferPack::purchaseButton);
    s.Field("stickerWidget", &WeeklyOfferPack::stickerWidget);
    s.Field("limitWidget", &WeeklyOfferPack::limitWidget);
    s.Field("rewardGridWidget", &WeeklyOfferPack::rewardGridWidget);
}

void WeeklyOfferPack::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WeeklyOfferPack::ConstructPack);
}

void WeeklyOfferPack::ConstructPack(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

// The product must not be null, because its name is read for the label; the weekly group checks
// this before calling.
void WeeklyOfferPack::Setup(const OfferConfig& offerConfig,
                            std::shared_ptr<const StoreProductConfig> product,
                            PurchaseCallback onPurchase) {
    onPurchase_ = std::move(onPurchase);
    offerType_ = offerConfig.offerType;
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(product, [this](PurchaseResult result) { OnPurchase(result); }, {});
    }
    SetupSticker(stickerWidget, product);
    if (OfferPurchaseLimitWidget* limit = limitWidget.Get()) {
        limit->Setup(offerType_);
    }
    FillRewardGrid(rewardGridWidget, offerType_, product);
    if (engine::Text* label = labelText.Get();
        label != nullptr && localizationService_ != nullptr) {
        label->SetText(UpperCase(localizationService_->GetLocalizedString(product->name)));
    }
}

void WeeklyOfferPack::OnPurchase(PurchaseResult result) {
    if (result != PurchaseResult::Success) {
        return;
    }
    // Hiding comes before the callback, because the callback makes the group rebuild and return
    // this pack to the pool, after which it may serve another offer.
    gameObject()->SetActive(false);
    if (onPurchase_) {
        onPurchase_(PurchaseResult::Success);
    }
}

}  // namespace game

#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "ui/core/Widget.h"

namespace game {

class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// One shop or dialog card selling a store product: its price button, its reward grid in the
// offer's look and its sticker. The store grants what is bought; the card only reacts.
class OfferCardWidget : public Widget {
public:
    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;
    engine::Ref<OfferStickerWidget> stickerWidget;

    static void Describe(engine::Schema<OfferCardWidget>& s);

    const std::shared_ptr<const StoreProductConfig>& Config() const { return config_; }

protected:
    // Sets the three pieces up with the product; false, logged, and the card hidden when
    // there is no product to sell.
    bool ShowProduct(OfferTypeId offer, std::shared_ptr<const StoreProductConfig> config,
                     OfferPurchaseButton::PurchaseCallback onPurchase);
    void SetShown(bool shown);

private:
    std::shared_ptr<const StoreProductConfig> config_;
};

}  // namespace game

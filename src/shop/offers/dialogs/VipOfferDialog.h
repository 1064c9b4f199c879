#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace game {

class OfferPurchaseButton;
class OfferRewardsGridWidget;
class StoreProductConfig;

// VIP for money: what it gives and the buy button.
class VipOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{32};

    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;

    static void Describe(engine::Schema<VipOfferDialog>& s);

    OfferTypeId OfferType() const override { return kOffer; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);
};

}  // namespace game

#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace game {

class OfferPurchaseButton;
class OfferStickerWidget;
class StoreProductConfig;

// The scavengers' permanent boost: its sticker and the buy button.
class ScavengersBoostOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{6};

    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template
    engine::Ref<OfferStickerWidget> stickerWidget;

    static void Describe(engine::Schema<ScavengersBoostOfferDialog>& s);

    OfferTypeId OfferType() const override { return kOffer; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);
};

}  // namespace game

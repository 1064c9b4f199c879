#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace game {

class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// Mutagen boosters for the nests: the pack's rewards, its sticker and the buy button.
class MutagenBoostersOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{42};

    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;  // set in the template
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferPurchaseButton> purchaseButton;

    static void Describe(engine::Schema<MutagenBoostersOfferDialog>& s);

    OfferTypeId OfferType() const override { return kOffer; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);
};

}  // namespace game

#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace game {

class PremiumPopupWidget;

// No advertisements and VIP side by side: the player picks one of the two cards; buying either
// closes the dialog.
class NoAdsAndPremiumOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{33};
    static constexpr OfferTypeId kVipOffer{32};

    engine::Ref<PremiumPopupWidget> noAdsPack;  // set in the template
    engine::Ref<PremiumPopupWidget> vipPack;

    static void Describe(engine::Schema<NoAdsAndPremiumOfferDialog>& s);

    OfferTypeId OfferType() const override { return kOffer; }

    // Both cards set up from their offers' products, then the dialog opens.
    void Setup();
};

}  // namespace game

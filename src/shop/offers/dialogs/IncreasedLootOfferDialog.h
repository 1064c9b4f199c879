#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
}

namespace game {

class IConfigsService;
class ILocalizationService;
class OfferPurchaseButton;
class StoreProductConfig;

// More resources from every expedition, for good: the bonus as a green percentage and the buy
// button.
class IncreasedLootOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{8};

    engine::Ref<engine::Text> multiplierText;  // set in the template
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<OfferPurchaseButton> purchaseButton;

    static void Describe(engine::Schema<IncreasedLootOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructIncreasedLoot(IConfigsService& configsService,
                                ILocalizationService& localizationService);

    OfferTypeId OfferType() const override { return kOffer; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);

private:
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
};

}  // namespace game

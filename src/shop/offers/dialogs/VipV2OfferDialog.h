#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/GameObject.h"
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
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// The second-generation VIP: with no advertisements (their art and note) or as an extension
// (the VIP art), the days it skips every timer and the product's name.
class VipV2OfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{39};

    engine::Ref<engine::Text> skipTimersText;  // set in the template
    engine::Ref<engine::Text> headerText;
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;
    engine::Ref<engine::GameObject> noAdsInfo;
    engine::Ref<engine::GameObject> vipArt;
    engine::Ref<engine::GameObject> noAdsArt;

    static void Describe(engine::Schema<VipV2OfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructVipV2(ILocalizationService& localizationService, IConfigsService& configsService);

    OfferTypeId OfferType() const override { return kOffer; }
    const std::shared_ptr<const StoreProductConfig>& Config() const { return config_; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);

private:
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    std::shared_ptr<const StoreProductConfig> config_;
};

}  // namespace game

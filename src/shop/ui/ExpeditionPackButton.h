#pragma once

#include <functional>
#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/pagination/PackPage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferFacade;
class IOfferServices;
class OfferConfig;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// One expedition pack, a page of the expedition packs group: its name, artwork, rewards,
// sticker and price. Active only while its offer can be displayed; a purchase hides it.
class ExpeditionPackButton final : public PackPage {
public:
    using PurchaseCallback = std::function<void(PurchaseResult)>;

    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> visualImage;
    engine::Ref<engine::Text> nameText;

    static void Describe(engine::Schema<ExpeditionPackButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructButton(ILocalizationService& localizationService, IOfferFacade& offerFacade,
                         IOfferServices& offerServices);

    void Setup(const OfferConfig& offerConfig, PurchaseCallback onPurchase);

    OfferTypeId OfferType() const { return offerType_; }
    const StoreProductConfig* Product() const { return productConfig_.get(); }

private:
    void OnPurchase(PurchaseResult result);

    ILocalizationService* localizationService_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IOfferServices* offerServices_ = nullptr;
    std::shared_ptr<const StoreProductConfig> productConfig_;
    PurchaseCallback onPurchase_;
    OfferTypeId offerType_ = OfferTypeId::Unknown;
};

}  // namespace game

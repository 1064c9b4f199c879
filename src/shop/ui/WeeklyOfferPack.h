#pragma once

#include <functional>
#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/pagination/PackPage.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class OfferConfig;
class OfferPurchaseButton;
class OfferPurchaseLimitWidget;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// One weekly pack of the shop, a page of the weekly group's pagination, made from its offer's
// view template. A successful purchase hides it until the group rebuilds.
class WeeklyOfferPack final : public PackPage {
public:
    using PurchaseCallback = std::function<void(PurchaseResult)>;

    engine::Ref<engine::Text> labelText;  // set in the template
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferPurchaseLimitWidget> limitWidget;
    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;

    static void Describe(engine::Schema<WeeklyOfferPack>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPack(ILocalizationService& localizationService);

    void Setup(const OfferConfig& offerConfig, std::shared_ptr<const StoreProductConfig> product,
               PurchaseCallback onPurchase);
    void OnPurchase(PurchaseResult result);

    OfferTypeId OfferType() const { return offerType_; }

private:
    ILocalizationService* localizationService_ = nullptr;
    PurchaseCallback onPurchase_;
    OfferTypeId offerType_ = OfferTypeId::Unknown;
};

}  // namespace game

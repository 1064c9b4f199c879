#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class IConfigsService;
class IOfferFacade;
class IStoreFacade;
class PremiumShopWidget;
class VipOfferWidget;
class VipV2OfferWidget;

// The shop's premium group: no ads beside VIP, VIP alone, or (with the second generation on)
// the VIP with no ads or its extension; a bought panel once nothing is left. Rebuilt on every
// activation and after every purchase.
class NoAdsGroup final : public ShopDialogGroupWidget {
public:
    engine::Ref<VipOfferWidget> vipHorizontal;  // set in the layout
    engine::Ref<VipV2OfferWidget> vipV2Widget;
    engine::Ref<VipV2OfferWidget> vipV2NoAdsWidget;
    engine::Ref<PremiumShopWidget> noAdsVertical;
    engine::Ref<VipOfferWidget> vipVertical;
    engine::Ref<engine::GameObject> premiumAdsPurchasedObject;
    engine::Ref<engine::GameObject> vipV2PurchasedWidget;

    static void Describe(engine::Schema<NoAdsGroup>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IStoreFacade& storeFacade, IConfigsService& configsService,
                        IOfferFacade& offerFacade);

    void Setup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();

    IStoreFacade* store_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    engine::ScopedSubscription purchased_;
};

}  // namespace game

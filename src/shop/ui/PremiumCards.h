#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "shop/ui/OfferCardWidget.h"

namespace engine {
class Text;
}

namespace game {

class IConfigsService;
class ILocalizationService;
class IOfferServices;
class IStoreFacade;

// The premium group's card of an offer's own product.
class PremiumShopWidget final : public OfferCardWidget {
public:
    static void Describe(engine::Schema<PremiumShopWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IOfferServices& offerServices);

    void Setup(OfferTypeId offer);

private:
    IOfferServices* offers_ = nullptr;
};

// A card of the no-ads and VIP dialog; buying it closes that dialog. Whether it shows is the
// dialog's business.
class PremiumPopupWidget final : public OfferCardWidget {
public:
    static void Describe(engine::Schema<PremiumPopupWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IOfferServices& offerServices);

    void Setup(OfferTypeId offer);

private:
    IOfferServices* offers_ = nullptr;
};

// The first-generation VIP card: VIP, or its extension once VIP was bought.
class VipOfferWidget final : public OfferCardWidget {
public:
    static constexpr OfferTypeId kOffer{32};

    static void Describe(engine::Schema<VipOfferWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IStoreFacade& storeFacade, IConfigsService& configsService);

    void Setup();

private:
    IStoreFacade* store_ = nullptr;
    IConfigsService* configs_ = nullptr;
};

// The second-generation VIP card: the product's name and the days it skips every timer; it
// hides once bought.
class VipV2OfferWidget final : public OfferCardWidget {
public:
    static constexpr OfferTypeId kOffer{39};

    engine::Ref<engine::Text> skipTimersText;  // set in the template
    engine::Ref<engine::Text> headerText;

    static void Describe(engine::Schema<VipV2OfferWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(ILocalizationService& localizationService, IConfigsService& configsService);

    void Setup(StoreProductTypeId product);

private:
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
};

}  // namespace game

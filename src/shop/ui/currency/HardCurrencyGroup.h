#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class GemsOfferWidget;
class IConfigsService;
class IOfferServices;
class IStoreFacade;
enum class StoreProductTypeId;

// The paid gem packs of the gems offer, each with its amount from the shop balance; the label
// shows while none has been bought.
class HardCurrencyGroup final : public ShopDialogGroupWidget {
public:
    engine::Ref<engine::GameObject> firstPurchaseLabel;
    std::vector<engine::Ref<GemsOfferWidget>> gemWidgets;

    static void Describe(engine::Schema<HardCurrencyGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGems(IConfigsService& configsService, IStoreFacade& storeFacade,
                       IOfferServices& offers);

    // Pack i in widget i with amount i, as far as the shortest of the three lists.
    void Setup();

    engine::Event<> OnHardCurrencyPurchase;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased(StoreProductTypeId product);

    IConfigsService* configsService_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    IOfferServices* offers_ = nullptr;
    engine::ScopedSubscription purchased_;
};

}  // namespace game

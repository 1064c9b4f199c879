#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}

namespace game {

class ICurrencyFlight;
class IStoreFacade;
class OfferPurchaseButton;
class StoreProductConfig;

// One paid gem pack: its amount, doubled on its first purchase until it has been bought once.
class GemsOfferWidget final : public Widget {
public:
    // The pack whose gems fly as a full spray.
    static constexpr int MAX_PARTICLE_COUNT = 14000;

    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<engine::Text> rewardText;  // shown once bought
    engine::Ref<engine::GameObject> firstPurchaseFlag;
    engine::Ref<engine::GameObject> bonusObject;
    engine::Ref<engine::Text> bonusRewardText;
    engine::Ref<engine::Text> extraRewardText;

    static void Describe(engine::Schema<GemsOfferWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGems(IStoreFacade& storeFacade, ICurrencyFlight& currencyFlight);

    void Setup(std::shared_ptr<const StoreProductConfig> product, int rewardAmount);
    // The store's answer: a success flies the gems granted and shows the bought look.
    void OnPurchaseResult(PurchaseResult result);

    int RewardAmount() const { return rewardAmount_; }
    const StoreProductConfig* Product() const { return productConfig_.get(); }

private:
    IStoreFacade* storeFacade_ = nullptr;
    ICurrencyFlight* currencyFlight_ = nullptr;
    std::shared_ptr<const StoreProductConfig> productConfig_;
    int rewardAmount_ = 0;
};

}  // namespace game

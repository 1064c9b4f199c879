/*
 * Declares a reusable cell that sells one store product. Setup gives it an offer, and the purchase
 * callbacks later update the cell's own copy of it. The page and the dialog work with it through
 * IMerchantWidget, to ask whether it is bought and to start its open animation.
 */
#pragma once

#include <memory>
#include <optional>

#include "assets/pools/IPoolable.h"
#include "economy/merchant/MerchantGeneratedOffer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "foundation/utils/TweenGroup.h"
#include "shop/merchant/MerchantPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IMerchantInfo;
class IUIManager;
class OfferPurchaseButton;
class OfferStickerWidget;
class StoreProductConfig;

// A merchant offer that is a store product: bought through the store, which grants the
// product only for a receipt its backend validated; the cell only marks the offer bought on
// the store's success.
class MerchantBuyCashWidget final : public engine::Component,
                                    public engine::IInjectable,
                                    public IPoolable,
                                    public IMerchantWidget {
public:
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    // Active only once the offer is bought; footerObject and the sticker are active only before
    // that.
    engine::Ref<engine::GameObject> boughtObject;
    engine::Ref<engine::GameObject> footerObject;

    static void Describe(engine::Schema<MerchantBuyCashWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IMerchantInfo& merchantInfo,
                   IUIManager& uiManager);

    // Can be called again when the cell is reused; the new offer and product replace the earlier
    // ones.
    void Setup(StoreProductTypeId productTypeId, const MerchantGeneratedOffer& offer);
    void OnPurchase(PurchaseResult result);
    void OnFailure();

    void PlayOpenAnimation(float delay, float startScale, float openDuration,
                           const engine::AnimationCurve& curve) override;
    // Nothing to do here, since the cell's look changes only in Setup and OnPurchase.
    void Refresh() override {}
    // A cell without an offer counts as bought, so it never passes for something still on sale.
    bool Purchased() override { return !offer_ || offer_->isPurchased; }
    bool ActiveInScene() const override;

protected:
    void OnDisable() override;

private:
    void ShowBoughtState();

    IConfigsService* configsService_ = nullptr;
    IMerchantInfo* merchantInfo_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    // Shared ownership keeps the product record alive while the cell uses it; null when the lookup
    // failed.
    std::shared_ptr<const StoreProductConfig> config_;
    // The cell's own copy, empty until the first Setup.
    std::optional<MerchantGeneratedOffer> offer_;
    // Holds the open animation's tween so that OnDisable can stop it.
    TweenGroup tweens_;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "config/records/SpriteAddress.h"
#include "economy/merchant/MerchantGeneratedOffer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "shop/buttons/ShopButton.h"
#include "shop/merchant/MerchantPage.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class FlexibleText;
class ICurrencyFlight;
class IInventory;
class ILocalizationService;
class IMerchantInfo;
class ItemPreview;
class MerchantDialog;

// A merchant offer paid with gems (after the purchase confirmation) or a rewarded ad: shows the
// slot's frame, the price or the ad badge, the discount, what it sells and whether it was
// bought; a successful purchase marks the offer bought and grants it.
class ShopButtonMerchant final : public ShopButton, public IPoolable, public IMerchantWidget {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<engine::GameObject> boughtState;
    engine::Ref<engine::GameObject> footerObject;
    engine::Ref<FlexibleText> defaultPrice;
    engine::Ref<FlexibleText> discountedPrice;
    engine::Ref<engine::Text> oldPrice;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> buyButtonObject;
    engine::Ref<engine::GameObject> premiumAdSwitcher;  // the ad badge
    std::vector<SpriteAddress> qualityBackgrounds;      // Fine, Great, Powerful

    static void Describe(engine::Schema<ShopButtonMerchant>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IMerchantInfo& merchantInfo,
                   ILocalizationService& localizationService, ICurrencyFlight& currencyFlight);

    void Setup(const MerchantGeneratedOffer& offer);
    const std::optional<MerchantGeneratedOffer>& Offer() const { return offer_; }

    void Refresh() override;
    bool Purchased() override { return !offer_ || offer_->isPurchased; }
    bool ActiveInScene() const override;
    void PlayOpenAnimation(float delay, float startScale, float openDuration,
                           const engine::AnimationCurve& curve) override;
    void TryPurchase() override;
    void PurchaseDone(PurchaseResult result) override;

    // "80" for 80, "12.5" for 12.5: the price as the cell writes it.
    static std::string PriceText(double price);
    // The price before the discount, rounded half to even; none at 100 % or more.
    static std::optional<double> PriceBeforeDiscount(float price, float discountPercent);

protected:
    void OnDisable() override;

private:
    void ShowQualityBackground();
    void ShowPrice();
    void ShowGoods();
    void Grant();
    void RefreshDialogNotification();

    IInventory* inventory_ = nullptr;
    IMerchantInfo* merchantInfo_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ICurrencyFlight* currencyFlight_ = nullptr;
    std::optional<MerchantGeneratedOffer> offer_;
    engine::Ref<MerchantDialog> merchantDialog_;
    TweenGroup tweens_;
};

}  // namespace game

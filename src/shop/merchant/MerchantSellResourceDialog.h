#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class IInventory;
class IMerchantInfo;
class IMerchantShop;

// Sells units of one resource to the merchant: the slider picks how many (at least one, at most
// the stock), the sale pays coins and shows them in the reward dialog, then the dialog closes.
class MerchantSellResourceDialog final : public Dialog {
public:
    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> conversionText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<Button> button;
    engine::Ref<engine::Slider> sellAmountSlider;
    engine::Ref<engine::RectTransform> soldRectTransform;

    static void Describe(engine::Schema<MerchantSellResourceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, IConfigsService& configsService,
                   IMerchantInfo& merchantInfo, IMerchantShop& merchantShop);

    void Setup(const std::string& key);
    void UpdateSellValues(float value);
    void Sell();

    int SellCost() const;
    int SellAmount() const { return sellAmount_; }
    int RewardAmount() const { return rewardAmount_; }
    int Stock() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;

private:
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IMerchantInfo* merchantInfo_ = nullptr;
    IMerchantShop* merchantShop_ = nullptr;
    std::string key_;
    int sellAmount_ = 0;
    int rewardAmount_ = 0;
    engine::SubscriptionBag subscriptions_;
    TweenGroup tweens_;
};

}  // namespace game

#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "shop/ui/daily/ShopButtonDaily.h"

namespace game {

struct DailyOfferData;

// A daily material deal: an amount of one scrap material for coins, maybe discounted.
class ShopButtonDailyUpgradeScrap final : public ShopButtonDaily {
public:
    // Above it the big flag shows.
    static constexpr int BIG_DISCOUNT_TRESHOLD = 50;

    engine::Ref<engine::GameObject> costButtonObject;
    engine::Ref<engine::Text> materialNameText;
    engine::Ref<engine::Text> materialNameDiscountedText;
    engine::Ref<engine::Image> scrapMaterialIcon;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Image> discountFlag;
    SpriteAddress discountSmallSprite;
    SpriteAddress discountBigSprite;

    static void Describe(engine::Schema<ShopButtonDailyUpgradeScrap>& s);

    // Sells the deal's material through the purchase, its price less the deal's discount; a
    // material the configuration does not know hides the button (logged).
    void SetMaterial(const DailyOfferData& deal, PurchaseData purchase);
    void UpdateView() override;
    std::unique_ptr<ShopConfirmationData> GetConfirmationData() override;

    const std::string& MaterialKey() const { return materialKey_; }
    int Discount() const { return setDiscount_; }

private:
    std::string materialKey_;
    int setDiscount_ = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/SpriteAddress.h"
#include "shop/ui/daily/ShopButtonDaily.h"

namespace game {

class ItemPreview;
struct DailyOfferEquipmentData;

// A daily equipment deal: one item of a model and quality for gems, maybe discounted.
class ShopButtonDailyEquipment final : public ShopButtonDaily {
public:
    // From it the big flag shows.
    static constexpr int BIG_DISCOUNT_TRESHOLD = 50;

    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemNameDiscountedText;
    SpriteAddress smallDiscountSprite;
    SpriteAddress bigDiscountSprite;
    engine::Ref<engine::Image> discountImage;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::GameObject> costButtonObject;

    static void Describe(engine::Schema<ShopButtonDailyEquipment>& s);

    // Sells one item of the deal through the purchase, its price less the deal's discount; a
    // model the database does not hold hides the button (logged).
    void SetEquipment(const DailyOfferEquipmentData& deal, PurchaseData purchase);
    void UpdateView() override;
    std::unique_ptr<ShopConfirmationData> GetConfirmationData() override;

    const std::string& EquipmentId() const { return equipmentId_; }
    ItemQuality Quality() const { return quality_; }
    int Discount() const { return setDiscount_; }

private:
    std::string equipmentId_;
    ItemQuality quality_ = ItemQuality::Fine;
    int setDiscount_ = 0;
};

}  // namespace game

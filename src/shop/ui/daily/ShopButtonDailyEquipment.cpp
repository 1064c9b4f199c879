/*
 * Sells one piece of equipment from the day's deals. SetEquipment stores the deal, takes the
 * discount off the price and makes the result the target purchase; UpdateView then draws the
 * preview, name, discount and cost from that stored state. Both look the equipment up in the
 * configs by its identifier, and an unknown one hides the button.
 */
#include "shop/ui/daily/ShopButtonDailyEquipment.h"

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ui/ShopEquipmentLookup.h"

namespace game {

void ShopButtonDailyEquipment::Describe(engine::Schema<ShopButtonDailyEquipment>& s) {
    s.Base<ShopButtonDaily>();
    s.Field("itemPreview", &ShopButtonDailyEquipment::itemPreview);
    s.Field("itemNameText", &ShopButtonDailyEquipment::itemNameText);
    s.Field("itemNameDiscountedText", &ShopButtonDailyEquipment::itemNameDiscountedText);
    s.Field("smallDiscountSprite", &ShopButtonDailyEquipment::smallDiscountSprite);
    s.Field("bigDiscountSprite", &ShopButtonDailyEquipment::bigDiscountSprite);
    s.Field("discountImage", &ShopButtonDailyEquipment::discountImage);
    s.Field("discountText", &ShopButtonDailyEquipment::discountText);
    s.Field("costButtonObject", &ShopButtonDailyEquipment::costButtonObject);
}

void ShopButtonDailyEquipment::SetEquipment(const DailyOfferEquipmentData& deal,
                                            PurchaseData purchase) {
    equipmentId_ = deal.key.value_or("");
    quality_ = deal.quality;
    setDiscount_ = deal.discount;
    const bool known = FindShopEquipment(Configs(), equipmentId_) != nullptr;
    gameObject()->SetActive(known);
    if (!known) {
        engine::log::Error("[Shop] The daily deal " + purchase.purchaseGuid +
                           " names no known equipment: " + equipmentId_ + "; its button hides");
        return;
    }
    // Expects the full price, as the discount comes off here: 300 with a discount of 25 loses 75
    // and costs 225. The purchase was passed by value, so the caller's copy keeps its price.
    purchase.costAmount -= DailyDiscountAmount(setDiscount_, purchase.costAmount);
    purchase.rewardAmount = 1;
    // The target must be set before the refresh, because UpdateView returns early without one.
    SetTargetPurchase(purchase);
    UpdateView();
}

void ShopButtonDailyEquipment::UpdateView() {
    const EquipmentConfig* config = FindShopEquipment(Configs(), equipmentId_);
    // A refresh can come before any deal is set; nothing is drawn then, and the base refresh is
    // skipped too.
    if (config == nullptr || !TargetPurchase()) {
        return;
    }
    if (ItemPreview* preview = itemPreview.Get()) {
        preview->Setup(*config, QualityGrade{quality_, Grade::GradeI}, 1, 1, false, false);
    }
    // A discount exactly at the threshold already gets the big flag.
    const SpriteAddress& flag =
        setDiscount_ >= BIG_DISCOUNT_TRESHOLD ? bigDiscountSprite : smallDiscountSprite;
    ShowDiscount(
        {itemNameText.Get(), itemNameDiscountedText.Get(), discountImage.Get(), discountText.Get()},
        Localized(config->Name()), setDiscount_, flag);
    ShowCost(costButtonObject);
    ShopButtonDaily::UpdateView();
}

// Adds the identifier and quality to the purchase, whose price already has the discount taken off.
std::unique_ptr<ShopConfirmationData> ShopButtonDailyEquipment::GetConfirmationData() {
    return std::make_unique<ShopConfirmationEquipmentData>(
        equipmentId_, quality_, TargetPurchase().value_or(PurchaseData{}));
}

}  // namespace game

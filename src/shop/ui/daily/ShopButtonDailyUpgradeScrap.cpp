/*
 * Turns a daily deal and its purchase into a button selling one material. SetMaterial checks the
 * material, cuts the price and stores the result as the target purchase. UpdateView then draws the
 * name, discount, amount, icon and cost from that target and the configuration, and
 * GetConfirmationData passes the key and target on. Before the first successful SetMaterial there
 * is no target and UpdateView draws nothing.
 */
#include "shop/ui/daily/ShopButtonDailyUpgradeScrap.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ShopButtonDailyUpgradeScrap::Describe(engine::Schema<ShopButtonDailyUpgradeScrap>& s) {
    s.Base<ShopButtonDaily>();
    s.Field("costButtonObject", &ShopButtonDailyUpgradeScrap::costButtonObject);
    s.Field("materialNameText", &ShopButtonDailyUpgradeScrap::materialNameText);
    s.Field("materialNameDiscountedText", &ShopButtonDailyUpgradeScrap::materialNameDiscountedText);
    s.Field("scrapMaterialIcon", &ShopButtonDailyUpgradeScrap::scrapMaterialIcon);
    s.Field("rewardCountText", &ShopButtonDailyUpgradeScrap::rewardCountText);
    s.Field("discountText", &ShopButtonDailyUpgradeScrap::discountText);
    s.Field("discountFlag", &ShopButtonDailyUpgradeScrap::discountFlag);
    s.Field("discountSmallSprite", &ShopButtonDailyUpgradeScrap::discountSmallSprite);
    s.Field("discountBigSprite", &ShopButtonDailyUpgradeScrap::discountBigSprite);
}

void ShopButtonDailyUpgradeScrap::SetMaterial(const DailyOfferData& deal, PurchaseData purchase) {
    materialKey_ = deal.key.value_or("");
    setDiscount_ = deal.discount;
    const bool known =
        Configs() != nullptr && Configs()->GetResourceBaseConfig(materialKey_) != nullptr;
    // Set both ways, so a button hidden by an unknown material comes back with the next known one.
    gameObject()->SetActive(known);
    if (!known) {
        engine::log::Error("[Shop] The daily deal " + purchase.purchaseGuid +
                           " names no known material: " + materialKey_ + "; its button hides");
        return;
    }
    // The material's key travels in the purchase's bundle field.
    purchase.iapBundle = materialKey_;
    // The purchase is a by-value copy, so the cut stays out of the caller's data and is taken once
    // per call.
    purchase.costAmount -= DailyDiscountAmount(setDiscount_, purchase.costAmount);
    SetTargetPurchase(purchase);
    UpdateView();
}

void ShopButtonDailyUpgradeScrap::UpdateView() {
    if (!TargetPurchase() || Configs() == nullptr) {
        return;
    }
    const auto config = Configs()->GetResourceBaseConfig(materialKey_);
    if (config == nullptr) {
        return;
    }
    // Exactly 50 still takes the small flag; 51 takes the big one.
    const SpriteAddress& flag =
        setDiscount_ > BIG_DISCOUNT_TRESHOLD ? discountBigSprite : discountSmallSprite;
    ShowDiscount({materialNameText.Get(), materialNameDiscountedText.Get(), discountFlag.Get(),
                  discountText.Get()},
                 Localized(config->displayName), setDiscount_, flag);
    if (engine::Text* count = rewardCountText.Get()) {
        count->SetText(Extensions::ToSeparated(TargetPurchase()->rewardAmount));
    }
    ShowSprite(scrapMaterialIcon.Get(), config->sprite);
    ShowCost(costButtonObject);
    ShopButtonDaily::UpdateView();
}

std::unique_ptr<ShopConfirmationData> ShopButtonDailyUpgradeScrap::GetConfirmationData() {
    // With no target yet a default purchase is passed rather than reading an empty optional.
    return std::make_unique<ShopConfirmationMaterialData>(
        materialKey_, TargetPurchase().value_or(PurchaseData{}));
}

}  // namespace game

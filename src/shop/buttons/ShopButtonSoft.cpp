/*
 * Labels the button with the target's reward amount and sends its purchase through the soft
 * currency confirmation.
 */
#include "shop/buttons/ShopButtonSoft.h"

#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "shop/ui/ShopConfirmationData.h"

namespace game {

void ShopButtonSoft::Describe(engine::Schema<ShopButtonSoft>& s) {
    s.Base<ShopButton>();
    s.Field("resultText", &ShopButtonSoft::resultText);
}

void ShopButtonSoft::SetTargetPurchase(const PurchaseData& data) {
    ShopButton::SetTargetPurchase(data);
    // Follows every retarget, so the label matches the offer a click buys.
    if (engine::Text* result = resultText.Get()) {
        result->SetText(Extensions::ToSeparated(data.rewardAmount));
    }
}

void ShopButtonSoft::TryPurchase() {
    // This check has to come first, because the target is dereferenced below.
    if (HasSellableTarget()) {
        BuyThroughConfirmation(
            ShopConfirmationCurrencyData(CurrencyType::SoftCurrency, *TargetPurchase()));
    }
}

}  // namespace game

#pragma once

#include "shop/buttons/ShopButton.h"

namespace game {

// Coins bought with gems: shows what it gives and buys through the purchase confirmation, whose
// own button charges and records under the same id.
class ShopButtonSoft final : public ShopButton {
public:
    engine::Ref<engine::Text> resultText;  // optional

    static void Describe(engine::Schema<ShopButtonSoft>& s);

    void SetTargetPurchase(const PurchaseData& data) override;
    void TryPurchase() override;
};

}  // namespace game

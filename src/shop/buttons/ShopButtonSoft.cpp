#include "shop/buttons/ShopButtonSoft.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "shop/PurchaseConfirmationDialog.h"

namespace game {

void ShopButtonSoft::Describe(engine::Schema<ShopButtonSoft>& s) {
    s.Base<ShopButton>();
    s.Field("resultText", &ShopButtonSoft::resultText);
}

void ShopButtonSoft::SetTargetPurchase(const PurchaseData& data) {
    ShopButton::SetTargetPurchase(data);
    if (engine::Text* result = resultText.Get()) {
        result->SetText(Extensions::ToSeparated(data.rewardAmount));
    }
}

void ShopButtonSoft::TryPurchase() {
    if (!HasSellableTarget()) {
        return;
    }
    auto* confirmation =
        UIManager() != nullptr ? UIManager()->GetDialog<PurchaseConfirmationDialog>() : nullptr;
    if (confirmation == nullptr) {
        engine::log::Error("[Shop] No purchase confirmation for " + gameObject()->Name());
        return;
    }
    const engine::Ref<ShopButtonSoft> self(this);
    confirmation->Setup([self](PurchaseResult result) {
        if (ShopButtonSoft* button = self.Get()) {
            button->PurchaseDone(result);
            button->UpdateView();
        }
    });
}

}  // namespace game

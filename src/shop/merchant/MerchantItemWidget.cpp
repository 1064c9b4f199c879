/*
 * Fills and drives one sell cell. Setup fixes which resource the cell stands for and calls
 * Refresh, which reads stock and price anew, writes both texts and shows or hides the object.
 * While the cell is enabled, a tap hands its key to the sell dialog; disabling drops that
 * subscription and kills the cell's tweens.
 */
#include "shop/merchant/MerchantItemWidget.h"

#include "config/records/ResourceConfigs.h"
#include "economy/merchant/IMerchantInfo.h"
#include "economy/merchant/MerchantShop.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "shop/merchant/MerchantCellAnimation.h"
#include "shop/merchant/MerchantSellResourceDialog.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MerchantItemWidget::Describe(engine::Schema<MerchantItemWidget>& s) {
    s.Field("rectTransform", &MerchantItemWidget::rectTransform);
    s.Field("resourceIcon", &MerchantItemWidget::resourceIcon);
    s.Field("resourceAmountText", &MerchantItemWidget::resourceAmountText);
    s.Field("rewardAmountText", &MerchantItemWidget::rewardAmountText);
    s.Field("button", &MerchantItemWidget::button);
}

void MerchantItemWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantItemWidget::Construct);
}

void MerchantItemWidget::Construct(IInventory& inventoryService, IMerchantInfo& merchantInfo,
                                   IUIManager& uiManager) {
    inventory_ = &inventoryService;
    merchantInfo_ = &merchantInfo;
    uiManager_ = &uiManager;
}

void MerchantItemWidget::OnEnable() {
    if (Button* tap = button.Get()) {
        click_ = engine::ScopedSubscription(tap->OnClick, [this] { OpenSellDialog(); });
    }
}

void MerchantItemWidget::OnDisable() {
    click_ = {};
    tweens_.Kill();
}

// The key is stored before Refresh runs, because Refresh finds both the stock and the price by it.
void MerchantItemWidget::Setup(const ResourceBaseConfig& resource) {
    resource_ = &resource;
    key_ = resource.key;
    ShowSprite(resourceIcon.Get(), resource.sprite);
    Refresh();
}

void MerchantItemWidget::Refresh() {
    if (inventory_ == nullptr || merchantInfo_ == nullptr) {
        return;
    }
    // A resource the inventory has no entry for counts as a stock of 0, which hides the cell
    // below.
    const Resource* resource = inventory_->GetResource(key_);
    const int stock = resource != nullptr ? resource->Amount() : 0;
    if (engine::Text* amount = resourceAmountText.Get()) {
        amount->SetText(Extensions::ToPrettyNumber(stock, 10000));
    }
    if (engine::Text* reward = rewardAmountText.Get()) {
        // The sell dialog makes the same Reward call when its slider is full, so both show one
        // figure for the same stock.
        reward->SetText(Extensions::ToPrettyNumber(
            MerchantShop::Reward(stock, merchantInfo_->GetSellCost(key_)), 10000));
    }
    // This is also what turns a pooled cell back on after MerchantSellPage::Close switched it off.
    // Selling the last unit hides the cell at its next Refresh, not at the sale itself.
    gameObject()->SetActive(stock > 0);
}

bool MerchantItemWidget::ActiveInScene() const {
    return gameObject()->ActiveInHierarchy();
}

void MerchantItemWidget::PlayOpenAnimation(float delay, float startScale, float openDuration,
                                           const engine::AnimationCurve& curve) {
    PlayMerchantCellOpen(*transform(), tweens_, delay, startScale, openDuration, curve);
}

void MerchantItemWidget::OpenSellDialog() {
    // No Open call is needed here: the dialog's Setup opens it once its values are in.
    auto* dialog =
        uiManager_ != nullptr ? uiManager_->GetDialog<MerchantSellResourceDialog>() : nullptr;
    if (dialog != nullptr) {
        dialog->Setup(key_);
    }
}

}  // namespace game

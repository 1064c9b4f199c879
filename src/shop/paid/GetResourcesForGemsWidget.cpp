/*
 * Sells an amount of one resource for gems from a button. Construct supplies the services and
 * Setup the resource, price and flight target; a click before both does not buy. The click asks
 * the rewarded service for the reward, and the callback grants the resource and starts its flight,
 * while a shortage of gems leads to a warning or to the gems dialog. The price is stored and the
 * amount is worked out from it on request. The attached dialog's completion drives the tint.
 */
#include "shop/paid/GetResourcesForGemsWidget.h"

#include <utility>

#include "config/records/ResourceConfigs.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "shop/paid/PaidFlights.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/PaidWidgetLooks.h"

namespace game {

void GetResourcesForGemsWidget::Describe(engine::Schema<GetResourcesForGemsWidget>& s) {
    s.Base<Button>();
    s.Field("resourceIcon", &GetResourcesForGemsWidget::resourceIcon);
    s.Field("getAmountText", &GetResourcesForGemsWidget::getAmountText);
    s.Field("gemAmountText", &GetResourcesForGemsWidget::gemAmountText);
    s.Field("warningTextLifetime", &GetResourcesForGemsWidget::warningTextLifetime);
    s.Field("tintObjects", &GetResourcesForGemsWidget::tintObjects);
}

void GetResourcesForGemsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The override replaces the base injection, so it has to run that itself before asking for its
    // own Construct.
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GetResourcesForGemsWidget::Construct);
}

void GetResourcesForGemsWidget::Construct(IRewardedService& rewardedService, IInventory& inventory,
                                          IShopManager& shopManager,
                                          ILocalizationService& localizationService,
                                          IUIManager& uiManager) {
    rewardedService_ = &rewardedService;
    inventory_ = &inventory;
    shopManager_ = &shopManager;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void GetResourcesForGemsWidget::AttachTo(PaidGetResourceDialog& dialog) {
    dialog_ = engine::Ref<PaidGetResourceDialog>(&dialog);
    // Kept in a member, so attaching to another dialog replaces the earlier subscription. The tint
    // is not refreshed here; Setup does that.
    completed_ = engine::ScopedSubscription(dialog.OnProgressCompleted, [this] { RefreshTint(); });
}

void GetResourcesForGemsWidget::Setup(std::shared_ptr<const ResourceBaseConfig> resourceConfig,
                                      const engine::Vector3& flyingResourcesTarget,
                                      std::string analyticsKey, std::string source,
                                      int rewardCostAmount) {
    // The config and the price are stored ahead of the texts because AmountBought reads both.
    // Filling the text first would show the amount of the previous setup, or 0 on the first one.
    resourceConfig_ = std::move(resourceConfig);
    flyingResourcesTarget_ = flyingResourcesTarget;
    analyticsKey_ = std::move(analyticsKey);
    source_ = std::move(source);
    rewardCostAmount_ = rewardCostAmount;
    paid_looks::ShowIcon(resourceIcon, resourceConfig_.get());
    if (engine::Text* amount = getAmountText.Get()) {
        amount->SetText(std::to_string(AmountBought()));
    }
    if (engine::Text* price = gemAmountText.Get()) {
        price->SetText(Extensions::ToPrettyNumber(rewardCostAmount_, 10000));
    }
    RefreshTint();
}

// Gives 0 until both Construct and Setup have run. The label and the grant both come through here,
// so they share one calculation.
int GetResourcesForGemsWidget::AmountBought() const {
    return rewardedService_ != nullptr && resourceConfig_ != nullptr
               ? rewardedService_->GetResourceAmountForSpecificGemCost(*resourceConfig_,
                                                                       rewardCostAmount_)
               : 0;
}

void GetResourcesForGemsWidget::SetButtonInteractability(bool state) {
    SetInteractable(state, false);
    // The tint follows the dialog's completion, not the state passed in: a button switched off
    // while the dialog is incomplete stays untinted.
    RefreshTint();
}

void GetResourcesForGemsWidget::RefreshTint() {
    const PaidGetResourceDialog* dialog = dialog_.Get();
    // No dialog attached, or one that is gone, counts as not completed and hides the tint.
    const bool shown = dialog != nullptr && dialog->IsCompleted();
    paid_looks::ShowTint(tintObjects, shown);
}

void GetResourcesForGemsWidget::ClickPerformed() {
    Button::ClickPerformed();
    // A price of 0, the value before Setup, stops here, so the service is not asked for a free
    // reward.
    if (rewardedService_ == nullptr || resourceConfig_ == nullptr || rewardCostAmount_ <= 0) {
        return;
    }
    // The callback holds a Ref instead of this, since the widget may be gone by the time it runs.
    const engine::Ref<GetResourcesForGemsWidget> self(this);
    const RewardedResult result =
        rewardedService_->TryGetRewardForGems(analyticsKey_, rewardCostAmount_, source_, [self] {
            if (GetResourcesForGemsWidget* widget = self.Get()) {
                widget->ReceiveReward();
            }
        });
    // Success needs no branch, as the callback hands out the reward.
    if (result == RewardedResult::CanNotAfford) {
        HandleCanNotAfford();
    }
}

void GetResourcesForGemsWidget::HandleCanNotAfford() {
    // Without an available shop there is no point in offering gems, so the player just gets a
    // warning.
    if (shopManager_ == nullptr || !shopManager_->IsShopAvailable()) {
        paid_texts::ShowWarning(uiManager_, *localizationService_, *this,
                                paid_texts::kNotEnoughGems, warningTextLifetime);
        return;
    }
    Resource* gems = inventory_->GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    // A missing gems record counts as 0 held, which makes the whole price the shortfall.
    const int held = gems != nullptr ? gems->Amount() : 0;
    if (NotEnoughGemsDialog* dialog =
            uiManager_ != nullptr ? uiManager_->GetDialog<NotEnoughGemsDialog>() : nullptr) {
        // Asks for the missing part alone: with a price of 50 and 30 gems held, the dialog opens
        // for 20.
        dialog->Open(rewardCostAmount_ - held, nullptr);
    }
}

void GetResourcesForGemsWidget::ReceiveReward() {
    const engine::Ref<GetResourcesForGemsWidget> self(this);
    paid_flights::GrantAndFly(*inventory_, *resourceConfig_, AmountBought(),
                              transform()->Position(), flyingResourcesTarget_, [self] {
                                  // The event marks the arrival of the sprites; the resource
                                  // itself was added before they took off.
                                  if (GetResourcesForGemsWidget* widget = self.Get()) {
                                      widget->OnResourcesFlightOver.Raise();
                                  }
                              });
}

}  // namespace game

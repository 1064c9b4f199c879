/*
 * Sells the whole remaining time for gems. Each frame the label and price are rebuilt from the
 * time left; a click works out the price again, checks the gems held and asks the rewarded service
 * to charge, whose callback leads to ReceiveReward. The attached dialog is told when time runs
 * out, and its completion event drives the tint. A shortage found before or during the charge ends
 * in the same handler.
 */
#include "shop/paid/SkipProgressForGemsWidget.h"

#include <string>
#include <utility>
#include <vector>

#include "config/balance/ResourceData.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/PaidSkipProgressDialog.h"

namespace game {

void SkipProgressForGemsWidget::Describe(engine::Schema<SkipProgressForGemsWidget>& s) {
    DescribeBase(s);
    s.Field("gemAmountText", &SkipProgressForGemsWidget::gemAmountText);
}

void SkipProgressForGemsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    SkipProgressBaseWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkipProgressForGemsWidget::ConstructGems);
}

void SkipProgressForGemsWidget::ConstructGems(IAnalyticsService& analyticsService) {
    analyticsService_ = &analyticsService;
}

void SkipProgressForGemsWidget::AttachTo(PaidSkipProgressDialog& dialog) {
    // Held as a Ref, so a dialog that has gone away reads as null in the methods below.
    dialog_ = engine::Ref<PaidSkipProgressDialog>(&dialog);
    completed_ =
        engine::ScopedSubscription(dialog.OnProgressCompleted, [this] { RefreshTintVisibility(); });
}

void SkipProgressForGemsWidget::Setup(std::string startTime, int duration,
                                      const engine::Vector3& flyingResourcesTarget,
                                      std::string analyticsKey, std::string source,
                                      RewardAdData adData) {
    SkipProgressBaseWidget::Setup(std::move(startTime), duration, flyingResourcesTarget,
                                  std::move(analyticsKey), std::move(source), std::move(adData));
    // The base Setup has just written the fixed skip amount or the VIP text; this replaces it at
    // once with the real time left, without waiting for the next Update.
    RefreshView();
}

int SkipProgressForGemsWidget::GemCost() const {
    // The 0 without a service is only ever displayed, since a click returns before reaching the
    // price.
    return rewardService_ != nullptr ? rewardService_->GetGemsCostForSkip(SecondsLeft()) : 0;
}

void SkipProgressForGemsWidget::Update() {
    RefreshView();
}

void SkipProgressForGemsWidget::RefreshView() {
    const int left = SecondsLeft();
    // The texts keep their last values here. Update comes through this branch on every frame after
    // the end, so the dialog is told repeatedly.
    if (left < 1) {
        if (PaidSkipProgressDialog* dialog = dialog_.Get()) {
            dialog->SetButtonsInteractable(false);
        }
        return;
    }
    SetAmountText(FormatSeconds(left, true));
    if (engine::Text* price = gemAmountText.Get()) {
        price->SetText(std::to_string(GemCost()));
    }
}

void SkipProgressForGemsWidget::RefreshTintVisibility() {
    const PaidSkipProgressDialog* dialog = dialog_.Get();
    SetTintVisibility(dialog != nullptr && dialog->IsCompleted());
}

void SkipProgressForGemsWidget::ClickPerformed() {
    Button::ClickPerformed();
    // Taken once, so the reward and the analytics report use the same number: a click at 125
    // seconds skips 125, even if the timer has moved on when the callback runs.
    const int secondsLeft = SecondsLeft();
    if (rewardService_ == nullptr || secondsLeft < 1) {
        return;
    }
    const int cost = GemCost();
    Resource* gems = inventory_->GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    // A known shortage is handled without calling the service; its own CanNotAfford result is
    // still handled below.
    if (gems == nullptr || gems->Amount() < cost) {
        HandleCanNotAfford(cost);
        return;
    }
    const engine::Ref<SkipProgressForGemsWidget> self(this);
    const RewardedResult result =
        rewardService_->TryGetRewardForGems(analyticsKey_, cost, source_, [self, secondsLeft] {
            if (SkipProgressForGemsWidget* widget = self.Get()) {
                widget->ReceiveReward(secondsLeft);
            }
        });
    // Only a successful charge is reported; results other than Success and CanNotAfford pass
    // without a message.
    if (result == RewardedResult::Success) {
        if (analyticsService_ != nullptr) {
            analyticsService_->SendProgressSpeedUp(
                secondsLeft, source_,
                {ResourceData(std::string(Constants::HARD_CURRENCY_KEY), cost)});
        }
    } else if (result == RewardedResult::CanNotAfford) {
        HandleCanNotAfford(cost);
    }
}

void SkipProgressForGemsWidget::HandleCanNotAfford(int cost) {
    // With no shop to buy gems in, the player gets just the warning text and no dialog.
    if (shopManager_ == nullptr || !shopManager_->IsShopAvailable()) {
        Warn(paid_texts::kNotEnoughGems);
        return;
    }
    Resource* gems = inventory_->GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    // A missing gems record counts as 0 held. With a cost of 12 and 5 held, the dialog is opened
    // for the 7 that are lacking.
    const int held = gems != nullptr ? gems->Amount() : 0;
    if (NotEnoughGemsDialog* dialog =
            uiManager_ != nullptr ? uiManager_->GetDialog<NotEnoughGemsDialog>() : nullptr) {
        dialog->Open(cost - held, nullptr);
    }
}

}  // namespace game

/*
 * Sells coins in three tiers whose amounts grow out of the shop balance and the player's completed
 * expeditions. UpdateView writes the current offers into the buttons; OnInit listens to their
 * purchase events. A success works the amount out again and ends in Complete, which credits the
 * coins and starts the flight. The first tier is claimed free or for an ad, the other two cost
 * hard currency. The services come from ConstructCoins, which the purchase handlers of the upper
 * tiers rely on having run.
 */
#include "shop/ui/currency/SoftCurrencyGroup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "shop/buttons/ShopButtonRewardSoft.h"
#include "shop/buttons/ShopButtonSoft.h"

namespace game {
namespace {

// Stands before each source name, so a free claim is credited as "shop_coins:shop_free".
constexpr const char* kSource = "shop_coins:";

// The reward is the number of coins, not of packs. For the ad offer, iapBundle carries the
// placement.
PurchaseData CoinsPurchase(const char* id, PaymentTypeId kind, int cost, int reward,
                           const char* placement = "") {
    PurchaseData purchase;
    purchase.purchaseGuid = id;
    purchase.purchaseRegisterCount = 1;
    purchase.singlePurchase = true;
    purchase.paymentTypeId = kind;
    purchase.costAmount = cost;
    purchase.rewardAmount = reward;
    purchase.iapBundle = placement;
    return purchase;
}

}  // namespace

void SoftCurrencyGroup::Describe(engine::Schema<SoftCurrencyGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("firstTierButton", &SoftCurrencyGroup::firstTierButton);
    s.Field("secondTierButton", &SoftCurrencyGroup::secondTierButton);
    s.Field("thirdTierButton", &SoftCurrencyGroup::thirdTierButton);
}

void SoftCurrencyGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SoftCurrencyGroup::ConstructCoins);
}

void SoftCurrencyGroup::ConstructCoins(ISaveDataService& saveDataService,
                                       IConfigsService& configsService,
                                       ICurrencyFlight& currencyFlight) {
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    currencyFlight_ = &currencyFlight;
}

void SoftCurrencyGroup::OnInit() {
    ShopDialogGroupWidget::OnInit();
    // A tier missing from the layout gets no subscription, and the others still work.
    if (ShopButtonRewardSoft* one = firstTierButton.Get()) {
        tierOne_ = engine::ScopedSubscription(
            one->OnPurchase, [this](PurchaseResult result) { TierOnePurchased(result); });
    }
    if (ShopButtonSoft* two = secondTierButton.Get()) {
        tierTwo_ = engine::ScopedSubscription(two->OnPurchase, [this, two](PurchaseResult result) {
            if (result == PurchaseResult::Success) {
                // The amount is calculated at the moment of success and not taken from the record
                // on the button, so it follows the expedition count saved by then.
                Complete(*two,
                         configsService_->RemoteGameConfig().shopBalance.CalculateTierTwoSoftReward(
                             CompletedExpeditions()),
                         TIER_TWO_IDENTIFIER);
            }
        });
    }
    if (ShopButtonSoft* three = thirdTierButton.Get()) {
        tierThree_ = engine::ScopedSubscription(three->OnPurchase, [this,
                                                                    three](PurchaseResult result) {
            if (result == PurchaseResult::Success) {
                Complete(
                    *three,
                    configsService_->RemoteGameConfig().shopBalance.CalculateTierThreeSoftReward(
                        CompletedExpeditions()),
                    TIER_THREE_IDENTIFIER);
            }
        });
    }
}

// Counts as zero when there is no save service or no expedition data, and a negative saved value
// is raised to zero: -3 gives 0, 4 stays 4. The reward formulas therefore never receive a negative
// count.
int SoftCurrencyGroup::CompletedExpeditions() const {
    if (saveDataService_ == nullptr) {
        return 0;
    }
    const auto expeditions = saveDataService_->LoadData<ExpeditionsSaveData>();
    return expeditions != nullptr ? std::max(0, expeditions->completedUniqueExpeditionsAmount) : 0;
}

void SoftCurrencyGroup::UpdateView() {
    if (configsService_ != nullptr) {
        const ShopBalance& balance = configsService_->RemoteGameConfig().shopBalance;
        // Loaded once, so all three tiers are priced from the same count.
        const int expeditions = CompletedExpeditions();
        const int tierOne = balance.CalculateTierOneSoftReward(expeditions);
        if (ShopButtonRewardSoft* one = firstTierButton.Get()) {
            // The first tier gets both its offers at once, with the same coin amount; the button's
            // state tells which of them applies. The targets are set before the button's own
            // refresh, which would otherwise still work with the earlier ones.
            one->SetTargetPurchases(
                CoinsPurchase(TIER_ONE_IDENTIFIER_FREE, PaymentTypeId::Free, 1, tierOne),
                CoinsPurchase(TIER_ONE_IDENTIFIER_REWARD, PaymentTypeId::RewardAd, 1, tierOne,
                              "AD_REWARDED_FREE_COINS"));
            one->UpdateView();
        }
        if (ShopButtonSoft* two = secondTierButton.Get()) {
            two->SetTargetPurchase(CoinsPurchase(TIER_TWO_IDENTIFIER, PaymentTypeId::HardCurrency,
                                                 balance.secondTierSoftCurrencyCost,
                                                 balance.CalculateTierTwoSoftReward(expeditions)));
            two->UpdateView();
        }
        if (ShopButtonSoft* three = thirdTierButton.Get()) {
            three->SetTargetPurchase(
                CoinsPurchase(TIER_THREE_IDENTIFIER, PaymentTypeId::HardCurrency,
                              balance.thirdTierSoftCurrencyCost,
                              balance.CalculateTierThreeSoftReward(expeditions)));
            three->UpdateView();
        }
    }
    ShopDialogGroupWidget::UpdateView();
}

// Answers whether the group should draw attention to itself. Asking can have a side effect: while
// the first button has no target purchase, the whole view is refreshed to give it one. The base
// group is asked only if the first tier has nothing to announce.
bool SoftCurrencyGroup::IsNotificationActive() {
    ShopButtonRewardSoft* one = firstTierButton.Get();
    // The HUD asks before the page has ever shown: tier one's state needs its claims.
    if (one != nullptr && !one->TargetPurchase()) {
        UpdateView();
    }
    return (one != nullptr && one->NotificationIsActive()) ||
           ShopDialogGroupWidget::IsNotificationActive();
}

void SoftCurrencyGroup::TierOnePurchased(PurchaseResult result) {
    ShopButtonRewardSoft* one = firstTierButton.Get();
    if (result != PurchaseResult::Success || one == nullptr || configsService_ == nullptr) {
        return;
    }
    // The button's state only names the source here, telling free claims from ad claims; the coin
    // amount is the same in both cases. Any other state is still paid out, under the unknown name.
    const char* claim = one->CurrentState() == ShopButtonRewardSoft::State::Free ? "shop_free"
                        : one->CurrentState() == ShopButtonRewardSoft::State::Reward
                            ? "shop_ad"
                            : "shop_unknown";
    Complete(*one,
             configsService_->RemoteGameConfig().shopBalance.CalculateTierOneSoftReward(
                 CompletedExpeditions()),
             claim);
}

// Callers must have checked for success, as nothing here does, and each call credits the amount
// once more. Crediting and flight are independent: without a shop manager the coins still fly, and
// without the flight service they are still credited.
void SoftCurrencyGroup::Complete(ShopButton& button, int amount, const std::string& source) {
    if (ShopManager() != nullptr) {
        ShopManager()->Purchasing().GainSoftCurrency(amount, kSource + source);
    }
    if (currencyFlight_ != nullptr) {
        // The flight starts at the button that was pressed. Its strength is the amount as a
        // fraction of MAX_PARTICLE_COUNT, and the cast to float keeps small amounts from being cut
        // to zero.
        currencyFlight_->Show(button.transform()->Position(), CurrencyType::SoftCurrency,
                              static_cast<float>(amount) / MAX_PARTICLE_COUNT, nullptr, nullptr, {},
                              {});
    }
}

}  // namespace game

/*
 * Drives a button that gives one gem claim for free and the following ones for ads. Its state
 * comes from the saved record under the free claim's guid: the count picks the free or the ad
 * claim, and the time decides whether the next one must wait. SetPurchaseConfigs must come first,
 * since UpdateView does nothing without both claims. While the countdown is visible, Update
 * rewrites it each frame and asks for a full refresh when the time is up.
 */
#include "shop/ui/daily/ShopButtonDailyGems.h"

#include <string>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

void ShopButtonDailyGems::Describe(engine::Schema<ShopButtonDailyGems>& s) {
    s.Base<ShopButtonDaily>();
    s.Field("notificationObject", &ShopButtonDailyGems::notificationObject);
    s.Field("rewardObject", &ShopButtonDailyGems::rewardObject);
    s.Field("freeObject", &ShopButtonDailyGems::freeObject);
    s.Field("nextAdText", &ShopButtonDailyGems::nextAdText);
    s.Field("rewardRemainderText", &ShopButtonDailyGems::rewardRemainderText);
    s.Field("rewardCountText", &ShopButtonDailyGems::rewardCountText);
}

void ShopButtonDailyGems::InjectFrom(engine::IInstantiator& instantiator) {
    ShopButtonDaily::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopButtonDailyGems::ConstructGems);
}

void ShopButtonDailyGems::ConstructGems(ITimeService& timeService) {
    timeService_ = &timeService;
}

void ShopButtonDailyGems::SetPurchaseConfigs(const PurchaseData& freePurchase,
                                             const PurchaseData& rewardPurchase) {
    freePurchase_ = freePurchase;
    rewardPurchase_ = rewardPurchase;
    // UpdateView returns early without a target, so the free claim is set first; the refresh may
    // then switch to the ad claim.
    SetTargetPurchase(freePurchase);
    UpdateView();
}

std::string ShopButtonDailyGems::ClaimId() const {
    return freePurchase_ ? freePurchase_->purchaseGuid : std::string();
}

int ShopButtonDailyGems::Claims() const {
    const std::optional<ShopPurchaseInfo> record = Record(ClaimId());
    return record ? record->purchaseCount : 0;
}

long long ShopButtonDailyGems::SecondsSinceClaim() const {
    const long long now = timeService_ != nullptr ? timeService_->Now().ToUnixSeconds() : 0;
    const std::optional<ShopPurchaseInfo> record = Record(ClaimId());
    // A claim at 1000 read at 1120 gives 120. With no record the whole epoch time comes back, far
    // past the cooldown.
    return record ? now - record->purchaseTimeLong : now;
}

int ShopButtonDailyGems::ClaimsPerDay() const {
    // The free claim is the one added: 2 configured ads give 3 claims.
    const int ads =
        Configs() != nullptr ? Configs()->RemoteGameConfig().shopBalance.dailyRewardsForGems : 0;
    return ads + 1;
}

bool ShopButtonDailyGems::IsReady() const {
    const int claims = Claims();
    // Counts 0 and 1 are ready at once; at 2 more than 300 s must have passed, and from 3 on it is
    // false.
    return claims <= 2 && (SecondsSinceClaim() > REWARD_AD_COOLDOWN || claims < 2);
}

bool ShopButtonDailyGems::IsWaiting() const {
    // True only with 2 claims counted and at most 300 s gone since the last.
    return !IsReady() && Claims() < 3;
}

void ShopButtonDailyGems::UpdateView() {
    if (!freePurchase_ || !rewardPurchase_ || !TargetPurchase()) {
        return;
    }
    const int claims = Claims();
    const int perDay = ClaimsPerDay();
    const bool adClaim = claims > 0 && claims < perDay;
    // The target is switched before the base refresh at the end, so that one runs with the claim
    // now due.
    SetTargetPurchase(adClaim ? *rewardPurchase_ : *freePurchase_);
    const bool ready = IsReady();
    SetShown(notificationObject, ready);
    SetShown(rewardObject, ready && adClaim);
    SetShown(freeObject, claims < 1);
    if (engine::Text* remainder = rewardRemainderText.Get()) {
        remainder->SetText(std::to_string(perDay - claims));
    }
    if (engine::Text* count = rewardCountText.Get()) {
        count->SetText(Extensions::ToSeparated(freePurchase_->rewardAmount));
    }
    if (engine::Text* countdown = nextAdText.Get()) {
        countdown->gameObject()->SetActive(IsWaiting());
    }
    ShopButtonDaily::UpdateView();
}

void ShopButtonDailyGems::Update() {
    engine::Text* countdown = nextAdText.Get();
    if (countdown == nullptr || !countdown->gameObject()->ActiveInHierarchy() ||
        Localization() == nullptr) {
        return;
    }
    const long long left = REWARD_AD_COOLDOWN - SecondsSinceClaim();
    countdown->SetText(
        Helper::Time().SecondsToFormattedTime(static_cast<double>(left), *Localization()));
    // At exactly 300 s IsReady is still false, so the refresh repeats until the next second turns
    // the countdown off.
    if (left <= 0) {
        UpdateView();
    }
}

ShopPurchase ShopButtonDailyGems::GetPurchaseData() {
    const std::optional<ShopPurchaseInfo> record = Record(ClaimId());
    // Reads the record afresh instead of the target, so the choice does not depend on the last
    // refresh.
    const bool adClaim = record && record->purchaseCount != 0;
    const std::optional<PurchaseData>& claim = adClaim ? rewardPurchase_ : freePurchase_;
    if (!claim) {
        return ShopButtonDaily::GetPurchaseData();
    }
    lastClaimKind_ = claim->paymentTypeId;
    return claim->GetShopPurchase();
}

void ShopButtonDailyGems::ClickPerformed() {
    if (IsWaiting()) {
        ShowMessage("REWARD_NOT_READY");
        return;
    }
    ShopButtonDaily::ClickPerformed();
}

}  // namespace game

#pragma once

#include <optional>
#include <string>

#include "shop/ui/daily/ShopButtonDaily.h"

namespace engine {
class Text;
}

namespace game {

class ITimeService;

// The daily gem gift: one free claim, then the remote number of ad claims, the last of them
// 300 s after the one before. Its state is read from the "daily_gems" record on every refresh.
class ShopButtonDailyGems final : public ShopButtonDaily {
public:
    static constexpr int REWARD_AD_COOLDOWN = 300;

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::GameObject> rewardObject;  // the ad claim's marker
    engine::Ref<engine::GameObject> freeObject;    // the free claim's marker
    engine::Ref<engine::Text> nextAdText;          // the countdown
    engine::Ref<engine::Text> rewardRemainderText;
    engine::Ref<engine::Text> rewardCountText;

    static void Describe(engine::Schema<ShopButtonDailyGems>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGems(ITimeService& timeService);

    // Both claims kept; targets the free one and refreshes.
    void SetPurchaseConfigs(const PurchaseData& freePurchase, const PurchaseData& rewardPurchase);
    void UpdateView() override;
    bool IsOfferPurchased() override { return Claims() > 2; }
    // Nothing to claim before the claims are set up.
    bool NotificationIsActive() override { return freePurchase_ && Claims() <= 2; }
    // During the wait only "REWARD_NOT_READY"; otherwise the claim.
    void ClickPerformed() override;
    // The ad claim once the day's record counts one, else the free claim.
    ShopPurchase GetPurchaseData() override;

    // The payment kind of the claim last asked for: the one a result belongs to.
    std::optional<PaymentTypeId> LastClaimKind() const { return lastClaimKind_; }
    bool IsWaiting() const;

protected:
    void Update() override;

private:
    // "daily_gems": both claims share the record.
    std::string ClaimId() const;
    // The day's claims so far.
    int Claims() const;
    // Seconds since the last claim; since the epoch without one.
    long long SecondsSinceClaim() const;
    int ClaimsPerDay() const;
    bool IsReady() const;

    ITimeService* timeService_ = nullptr;
    std::optional<PurchaseData> freePurchase_;
    std::optional<PurchaseData> rewardPurchase_;
    std::optional<PaymentTypeId> lastClaimKind_;
};

}  // namespace game

/*
 * Drives a button that trades a rewarded ad for time off a running timer and shows how many ads
 * are left. Setup passes the timer and ad data to the base class and draws the counter; the
 * counter is redrawn when the watched-ads reset fires, when VIP is bought and after a reward.
 * Update keeps the texts that depend on the clock current. A click checks the timer and the count
 * before asking the reward service for an ad, and the reward is applied in that service's
 * callback.
 */
#include "shop/paid/SkipProgressForWatchAdLimitedWidget.h"

#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/balance/ResourceData.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/RemainingAdsPanel.h"

namespace game {

using SkipAdButton = SkipProgressForWatchAdLimitedWidget;

void SkipAdButton::Describe(engine::Schema<SkipAdButton>& s) {
    DescribeBase(s);
    s.Field("remainingAdsText", &SkipAdButton::remainingAdsText);
    s.Field("remainingTimeText", &SkipAdButton::remainingTimeText);
    s.Field("remainingAdsHolder", &SkipAdButton::remainingAdsHolder);
    s.Field("skipTextsHolder", &SkipAdButton::skipTextsHolder);
    s.Field("skipNowText", &SkipAdButton::skipNowText);
    s.Field("panelHorizontalLayoutGroup", &SkipAdButton::panelHorizontalLayoutGroup);
    s.Field("defaultTopPadding", &SkipAdButton::defaultTopPadding);
    s.Field("hiddenRemainingTopPadding", &SkipAdButton::hiddenRemainingTopPadding);
    s.Field("panelBackground", &SkipAdButton::panelBackground);
    s.Field("displayingRemainingBackgroundSprite",
            &SkipAdButton::displayingRemainingBackgroundSprite);
    s.Field("hiddenRemainingBackgroundSprite", &SkipAdButton::hiddenRemainingBackgroundSprite);
    s.Field("displayingRemainingBackgroundPremiumSprite",
            &SkipAdButton::displayingRemainingBackgroundPremiumSprite);
    s.Field("hiddenRemainingBackgroundPremiumSprite",
            &SkipAdButton::hiddenRemainingBackgroundPremiumSprite);
}

void SkipAdButton::InjectFrom(engine::IInstantiator& instantiator) {
    SkipProgressBaseWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkipAdButton::ConstructAd);
}

// Until this has run analyticsService_ is null, and a successful skip then sends no event.
void SkipAdButton::ConstructAd(IAnalyticsService& analyticsService) {
    analyticsService_ = &analyticsService;
}

// Both handlers capture the bare this, so they must not outlive the widget; the scoped members
// hold them and Unsubscribe drops them.
void SkipAdButton::Subscribe() {
    SkipProgressBaseWidget::Subscribe();
    if (watchedAds_ != nullptr) {
        timeReset_ = engine::ScopedSubscription(watchedAds_->OnTimeReset(),
                                                [this] { RefreshRemainingAdsVisuals(); });
    }
    if (premiumFacade_ != nullptr) {
        vipPurchased_ = engine::ScopedSubscription(premiumFacade_->OnVipPurchased(),
                                                   [this] { RefreshRemainingAdsVisuals(); });
    }
}

void SkipAdButton::Unsubscribe() {
    SkipProgressBaseWidget::Unsubscribe();
    timeReset_.Reset();
    vipPurchased_.Reset();
}

void SkipAdButton::Setup(std::string startTime, int duration,
                         const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
                         std::string source, RewardAdData adData) {
    SkipProgressBaseWidget::Setup(std::move(startTime), duration, flyingResourcesTarget,
                                  std::move(analyticsKey), std::move(source), std::move(adData));
    // Comes last because the counter reads adData_, while the argument itself has been moved away.
    RefreshRemainingAdsVisuals();
}

int SkipAdButton::RemainingAds() const {
    // A missing service gives 0, the same value as a used-up limit.
    return watchedAds_ != nullptr ? watchedAds_->GetRemainingAds(adData_) : 0;
}

bool SkipAdButton::CountMayShow(int remaining) const {
    return configsService_ != nullptr &&
           remaining_ads::CountMayShow(
               configsService_->RemoteGameConfig().advertismentBalance.displayRemainderText,
               remaining, adData_.adLimit);
}

void SkipAdButton::RefreshRemainingAdsVisuals() {
    const int remaining = RemainingAds();
    // VIP state is read at the call and not stored, so a purchase has to trigger this again.
    remaining_ads::Refresh(*this, CountMayShow(remaining), remaining,
                           premiumFacade_ != nullptr && premiumFacade_->IsVipActive());
}

void SkipAdButton::RefreshRemainingTimeText() {
    engine::Text* time = remainingTimeText.Get();
    if (time == nullptr || watchedAds_ == nullptr || localizationService_ == nullptr) {
        return;
    }
    // While ads remain on a placement that does reset, the text is left as it was.
    if (paid_texts::NeverResets(adData_) || RemainingAds() < 1) {
        time->SetText(paid_texts::NoAdsLeftText(*watchedAds_, *localizationService_, adData_));
    }
}

void SkipAdButton::Update() {
    if (!startTime_.empty()) {
        // With a skip of 600 s, 600 s left shows skipTextsHolder and 599 s shows skipNowText. An
        // empty startTime_ leaves both as they are.
        const bool wholeSkip = SecondsLeft() >= SkipSecondsAmount();
        if (engine::GameObject* texts = skipTextsHolder.Get()) {
            texts->SetActive(wholeSkip);
        }
        if (engine::GameObject* now = skipNowText.Get()) {
            now->SetActive(!wholeSkip);
        }
    }
    RefreshRemainingTimeText();
    const int remaining = RemainingAds();
    // This step only turns the tint on; with an ad left, or the counter not to be shown, it
    // doesn't touch it.
    if (CountMayShow(remaining) && remaining < 1) {
        SetTintVisibility(true);
    }
}

void SkipAdButton::ClickPerformed() {
    Button::ClickPerformed();
    if (rewardService_ == nullptr || SecondsLeft() < 1) {
        return;
    }
    if (RemainingAds() < 1) {
        paid_texts::ShowNoAdsLeft(uiManager_, *watchedAds_, *localizationService_, *this, adData_,
                                  warningTextLifetime);
        return;
    }
    // Fixed at the click and captured by value, so the reward and the analytics event use one
    // figure however long the ad runs. With 5000 s left and a skip of 1800 s, VIP takes 5000 and
    // others 1800.
    const int secondsToSkip = premiumFacade_ != nullptr && premiumFacade_->IsVipActive()
                                  ? SecondsLeft()
                                  : SkipSecondsAmount();
    // The reward can arrive after the widget is gone, so the callback holds a Ref and does nothing
    // when Get gives null.
    const engine::Ref<SkipAdButton> self(this);
    const RewardedResult result = rewardService_->TrySkipForWatchingAd(
        analyticsKey_,
        [self, secondsToSkip] {
            if (SkipAdButton* widget = self.Get()) {
                widget->ReceiveReward(secondsToSkip);
                widget->RefreshRemainingTimeText();
                widget->RefreshRemainingAdsVisuals();
            }
        },
        adData_);
    // Results other than these two end the click without a message.
    if (result == RewardedResult::Success) {
        if (analyticsService_ != nullptr) {
            analyticsService_->SendProgressSpeedUp(secondsToSkip, source_, {});
        }
    } else if (result == RewardedResult::AdNotAvailable) {
        Warn(paid_texts::kAdNotReady);
    }
}

}  // namespace game

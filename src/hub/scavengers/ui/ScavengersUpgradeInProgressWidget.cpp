/*
 * Shows how far a running upgrade has come and lets the player shorten the wait. The time left is
 * not kept here but read from the upgrades service at each redraw, so the bar moves only when
 * RefreshProgressBar is called. A skip either goes straight to the service or opens a paid dialog,
 * which answers with a new start time. That answer is written to the service first and then drawn.
 */
#include "hub/scavengers/ui/ScavengersUpgradeInProgressWidget.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "ui/core/Button.h"

namespace game {

void ScavengersUpgradeInProgressWidget::Describe(
    engine::Schema<ScavengersUpgradeInProgressWidget>& s) {
    s.Field("progressBar", &ScavengersUpgradeInProgressWidget::progressBar);
    s.Field("experienceAmountText", &ScavengersUpgradeInProgressWidget::experienceAmountText);
    s.Field("progressBarText", &ScavengersUpgradeInProgressWidget::progressBarText);
    s.Field("skipButton", &ScavengersUpgradeInProgressWidget::skipButton);
}

void ScavengersUpgradeInProgressWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersUpgradeInProgressWidget::Construct);
}

void ScavengersUpgradeInProgressWidget::Construct(IScavengersFacade& scavengers,
                                                  ILocalizationService& localization,
                                                  ISceneService& scenes, IConfigsService& configs,
                                                  IPremiumFacade& premium,
                                                  IPaidSkipDialogs& paidDialogs) {
    scavengers_ = &scavengers;
    localization_ = &localization;
    configs_ = &configs;
    premium_ = &premium;
    paidDialogs_ = &paidDialogs;
    subscriptions_.Clear();
    if (skipButton) {
        subscriptions_.Add(skipButton->OnClick, [this] { Skip(); });
    }
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// Leaves the bar and its text as they were. A caller that reuses the widget for another upgrade
// has to call RefreshProgressBar afterwards.
void ScavengersUpgradeInProgressWidget::Setup(int experienceReward, int duration, int levelIndex,
                                              int upgradeIndex) {
    duration_ = duration;
    levelIndex_ = levelIndex;
    upgradeIndex_ = upgradeIndex;
    if (experienceAmountText) {
        experienceAmountText->SetText(Extensions::ToPrettyNumber(experienceReward));
    }
}

void ScavengersUpgradeInProgressWidget::RefreshProgressBar() {
    if (scavengers_ == nullptr) {
        return;
    }
    // Stops at zero, so an upgrade that is past its end shows a full bar and no negative time.
    const double left =
        std::max(0.0, scavengers_->Upgrades().GetUpgradeSecondsLeft(levelIndex_, upgradeIndex_));
    if (progressBar) {
        // With a duration of 200 and 50 seconds left, the bar stands at 1 - 50 / 200 = 0.75. A
        // duration of zero counts as complete, which also avoids dividing by it.
        progressBar->DirectValue(duration_ > 0 ? static_cast<float>(1.0 - left / duration_) : 1.0F);
    }
    if (progressBarText) {
        progressBarText->SetText(
            Helper::Time().SecondsToFormattedTime(left, *localization_, false, true));
    }
}

void ScavengersUpgradeInProgressWidget::Skip() {
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    // VIP players skip without a dialog. The bar is redrawn at once, while OnTimeSkip belongs to
    // the paid path.
    if (premium_->IsVipActive()) {
        upgrades.SkipUpgrade(levelIndex_, upgradeIndex_);
        RefreshProgressBar();
        return;
    }
    const auto& ads = configs_->RemoteGameConfig().advertismentBalance;
    PaidSkipProgressRequest request;
    // The start time travels as text in both directions. ApplyStartTime parses what the dialog
    // sends back, so the two helper formats have to stay compatible.
    request.startTime = Helper::Time().ToFormattedDateTime(
        upgrades.GetUpgradeStartTime(levelIndex_, upgradeIndex_));
    request.duration = duration_;
    request.onStartTimeUpdated =
        [self = engine::Ref<ScavengersUpgradeInProgressWidget>(this)](const std::string& start) {
            if (self) {
                self->ApplyStartTime(start);
            }
        };
    request.skipWithWatchAdAnalyticsKey = "AD_REWARDED_SKIP_SCAVENGERS_OBJECTIVE_TIME";
    request.skipWithGemsAnalyticKey = "SKIP_SCAVENGERS_OBJECTIVE_PROGRESS_HARD_OUTCOME";
    request.source = "skip_progress: scavengers_upgrade";
    // Level 2, upgrade 1 gives "sc_2_1_time". The ending keeps this ad key apart from those of the
    // start face, which end in a resource key.
    request.adData = {
        "sc_" + std::to_string(levelIndex_) + "_" + std::to_string(upgradeIndex_) + "_time",
        ads.garageTimeRewardAdLimit, ads.garageTimeRewardResetIntervals};
    paidDialogs_->OpenPaidSkipProgress(std::move(request));
}

// The order matters: the service gets the new start time before the bar asks it for the seconds
// left, and listeners are told last, when both are up to date.
void ScavengersUpgradeInProgressWidget::ApplyStartTime(const std::string& startTime) {
    scavengers_->Upgrades().UpdateUpgradeStartTime(levelIndex_, upgradeIndex_,
                                                   Helper::Time().GetParsedDateTime(startTime));
    RefreshProgressBar();
    OnTimeSkip.Raise();
}

}  // namespace game

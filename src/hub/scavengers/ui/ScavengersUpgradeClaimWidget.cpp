/*
 * Shows the experience of a finished upgrade and passes the claim on to the upgrades service.
 * Setup stores the reward and the indices that Claim later uses, so it has to run before the
 * button is pressed.
 */
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"

#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "ui/core/Button.h"

namespace game {

void ScavengersUpgradeClaimWidget::Describe(engine::Schema<ScavengersUpgradeClaimWidget>& s) {
    s.Field("experienceAmountText", &ScavengersUpgradeClaimWidget::experienceAmountText);
    s.Field("claimButton", &ScavengersUpgradeClaimWidget::claimButton);
}

void ScavengersUpgradeClaimWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersUpgradeClaimWidget::Construct);
}

void ScavengersUpgradeClaimWidget::Construct(ISceneService& scenes, IScavengersFacade& scavengers) {
    scavengers_ = &scavengers;
    // Clearing first means that a repeated Construct leaves one click handler, so one press claims
    // once.
    subscriptions_.Clear();
    if (claimButton) {
        subscriptions_.Add(claimButton->OnClick, [this] { Claim(); });
    }
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void ScavengersUpgradeClaimWidget::Setup(int experienceReward, int levelIndex, int upgradeIndex) {
    experienceReward_ = experienceReward;
    levelIndex_ = levelIndex;
    upgradeIndex_ = upgradeIndex;
    Refresh();
}

// Draws from the stored reward alone, so it can be repeated without another Setup.
void ScavengersUpgradeClaimWidget::Refresh() {
    if (experienceAmountText) {
        experienceAmountText->SetText(Extensions::ToPrettyNumber(experienceReward_));
    }
}

// Finishes the upgrade in the service before raising the event, so that listeners reading the
// upgrade's state do so after the claim request.
void ScavengersUpgradeClaimWidget::Claim() {
    scavengers_->Upgrades().FinishUpgrade(levelIndex_, upgradeIndex_);
    OnClaim.Raise();
}

}  // namespace game

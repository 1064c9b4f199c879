/*
 * Shows the join offer while the join window is open. Process checks the window on each update,
 * refreshing the countdown or closing the dialog, and the join button starts the race dialog's
 * search before this dialog closes. Button handlers live from OnEnable to OnDisable.
 */
#include "liveops/race/ui/RaceEventJoinDialog.h"

#include "engine/format/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventRewardInfoWidget.h"
#include "ui/core/Button.h"

namespace game {

void RaceEventJoinDialog::Describe(engine::Schema<RaceEventJoinDialog>& s) {
    s.Field("timerText", &RaceEventJoinDialog::timerText);
    s.Field("secondaryCloseButton", &RaceEventJoinDialog::secondaryCloseButton);
    s.Field("joinButton", &RaceEventJoinDialog::joinButton);
    s.Field("infoButton", &RaceEventJoinDialog::infoButton);
    s.Field("rewardInfoWidget", &RaceEventJoinDialog::rewardInfoWidget);
    s.Field("closeButton", static_cast<engine::Ref<Button> RaceEventJoinDialog::*>(
                               &RaceEventJoinDialog::closeButton));
}

void RaceEventJoinDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventJoinDialog::Construct);
}

void RaceEventJoinDialog::Construct(IRaceEventFacade& raceEventFacade,
                                    ILocalizationService& localization) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
}

// Clearing first keeps a repeated enable from adding second handlers, which would run a click's
// action twice.
void RaceEventJoinDialog::OnEnable() {
    Dialog::OnEnable();
    buttons_.Clear();
    if (Button* close = secondaryCloseButton.Get()) {
        buttons_.Add(close->OnClick, [this] { Close(); });
    }
    if (Button* join = joinButton.Get()) {
        buttons_.Add(join->OnClick, [this] { ShowRaceEventDialog(); });
    }
    if (Button* info = infoButton.Get()) {
        buttons_.Add(info->OnClick, [this] { ShowRewardsInfoWidget(); });
    }
}

void RaceEventJoinDialog::OnDisable() {
    buttons_.Clear();
    Dialog::OnDisable();
}

void RaceEventJoinDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // Without the facade the window's state is unknown, so the dialog neither counts down nor
    // closes itself.
    if (facade_ == nullptr) {
        return;
    }
    if (facade_->Time().IsJoinAvailable()) {
        UpdateTimerText();
    } else {
        Close();
    }
}

// Relies on Process having checked facade_; only the text and the localization are tested here.
void RaceEventJoinDialog::UpdateTimerText() {
    if (engine::Text* text = timerText.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(Extensions::ToFormattedString(
            engine::TimeSpan::FromSeconds(
                static_cast<double>(facade_->Time().GetJoinAvailabilitySecondsLeft())),
            *localization_));
    }
}

// SetupJoin returns while the search is still running, so Close follows at once. The search hangs
// on the race dialog's own token and is not stopped by closing this one. Without a UI manager the
// dialog stays open; without a race dialog it just closes.
void RaceEventJoinDialog::ShowRaceEventDialog() {
    IUIManager* ui = GetUIManager();
    if (ui == nullptr) {
        return;
    }
    if (auto* race = ui->GetDialog<RaceEventDialog>()) {
        race->SetupJoin();
    }
    Close();
}

void RaceEventJoinDialog::ShowRewardsInfoWidget() {
    if (RaceEventRewardInfoWidget* info = rewardInfoWidget.Get()) {
        info->Setup();
    }
}

}  // namespace game

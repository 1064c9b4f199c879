/*
 * Runs the race screen through two entries. SetupJoin prepares a race, plays a search in which the
 * bots appear one by one, and only then joins; Setup fills the columns at once for a race already
 * running. Both open the dialog before filling it and read participants and goal through the
 * facade. The search is a detached coroutine bound to searchCts_, which OnDisable cancels. Process
 * keeps the countdown current, and the facade's finish event brings up the finish view.
 */
#include "liveops/race/ui/RaceEventDialog.h"

#include <string>

#include "engine/format/TimeSpan.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/ui/RaceEventPanels.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"
#include "liveops/race/ui/RaceEventRewardInfoWidget.h"
#include "ui/core/Button.h"

namespace game {

void RaceEventDialog::Describe(engine::Schema<RaceEventDialog>& s) {
    s.Field("timerText", &RaceEventDialog::timerText);
    s.Field("maxScoreText", &RaceEventDialog::maxScoreText);
    s.Field("halfScoreText", &RaceEventDialog::halfScoreText);
    s.Field("tutorialButton", &RaceEventDialog::tutorialButton);
    s.Field("tutorialWidget", &RaceEventDialog::tutorialWidget);
    s.Field("rewardsInfoButton", &RaceEventDialog::rewardsInfoButton);
    s.Field("rewardsInfoWidget", &RaceEventDialog::rewardsInfoWidget);
    s.Field("loadingWidget", &RaceEventDialog::loadingWidget);
    s.Field("finishWidget", &RaceEventDialog::finishWidget);
    s.Field("playerParticipantColumn", &RaceEventDialog::playerParticipantColumn);
    s.Field("botParticipantColumns", &RaceEventDialog::botParticipantColumns);
    // closeButton is inherited, so its member pointer has a base class type; the cast turns it
    // into a pointer to a RaceEventDialog member, like the other fields.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> RaceEventDialog::*>(&RaceEventDialog::closeButton));
}

void RaceEventDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventDialog::Construct);
}

void RaceEventDialog::Construct(IRaceEventFacade& raceEventFacade,
                                ILocalizationService& localization) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
}

// Clearing first keeps a repeated enable from doubling the handlers. They capture this, so
// OnDisable drops them again. The widgets are looked up at click time, so a click with no widget
// set does nothing.
void RaceEventDialog::OnEnable() {
    Dialog::OnEnable();
    subscriptions_.Clear();
    if (facade_ != nullptr) {
        subscriptions_.Add(facade_->OnFinished(), [this] { ShowFinish(); });
    }
    if (Button* button = tutorialButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] {
            if (RaceEventTutorialWidget* tutorial = tutorialWidget.Get()) {
                tutorial->Setup();
            }
        });
    }
    if (Button* button = rewardsInfoButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] {
            if (RaceEventRewardInfoWidget* info = rewardsInfoWidget.Get()) {
                info->Setup();
            }
        });
    }
}

void RaceEventDialog::OnDisable() {
    subscriptions_.Clear();
    searchCts_.Cancel();
    // A cancelled Join returns before its own ShowLoading(false), so the indicator has to be
    // hidden here.
    ShowLoading(false);
    Dialog::OnDisable();
}

// Null both for an index past the list and for an empty slot, so bots beyond the available columns
// are skipped.
RaceEventParticipantColumn* RaceEventDialog::BotColumn(std::size_t index) const {
    return index < botParticipantColumns.size() ? botParticipantColumns[index].Get() : nullptr;
}

void RaceEventDialog::ShowLoading(bool shown) {
    if (engine::GameObject* loading = loadingWidget.Get()) {
        loading->SetActive(shown);
    }
}

// Callers check facade_ first. The half mark is an integer division: a goal of 25 shows 12.
void RaceEventDialog::SetupScoreText() {
    const int goal = facade_->Progress().MaxResources();
    if (engine::Text* text = maxScoreText.Get()) {
        text->SetText(std::to_string(goal));
    }
    if (engine::Text* text = halfScoreText.Get()) {
        text->SetText(std::to_string(goal / 2));
    }
}

// Figures are hidden before Open so that none left from an earlier race shows during the search.
// PrepareForJoin has to run before Join starts, since the search reads the participant list.
void RaceEventDialog::SetupJoin() {
    if (facade_ == nullptr) {
        return;
    }
    for (const auto& column : botParticipantColumns) {
        if (RaceEventParticipantColumn* live = column.Get()) {
            live->HideCharacterVisuals();
        }
    }
    Open();
    SetupScoreText();
    facade_->PrepareForJoin();
    if (RaceEventParticipantColumn* player = playerParticipantColumn.Get()) {
        player->Setup(RaceEventParticipantTypeId::Player);
    }
    // OnDisable leaves the old source cancelled; with its token the search would stop at the first
    // check after a wait.
    searchCts_.Recreate();
    Join(searchCts_.Token()).Forget();
}

// After a wait the dialog may be destroyed or closed, so the lifetime watch and the token are
// tested before any member is touched. The search gives no result when it stops early, hence the
// same test again after it. With three bots the join comes about 3 seconds after the start, and
// the tutorial 0.8 seconds later.
engine::Task<void> RaceEventDialog::Join(engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    ShowLoading(true);
    co_await SetupBotColumnsOnSearch(token);
    if (alive.Expired() || token.IsCancellationRequested()) {
        co_return;
    }
    ShowLoading(false);
    facade_->JoinEvent();
    if (!facade_->IsTutorialAvailable()) {
        co_return;
    }
    co_await engine::DelayRealtime(kTutorialDelay, token);
    if (alive.Expired() || token.IsCancellationRequested()) {
        co_return;
    }
    if (RaceEventTutorialWidget* tutorial = tutorialWidget.Get()) {
        tutorial->Setup();
    }
    // Reached only after the delay, so closing the dialog during it leaves the tutorial uncounted.
    facade_->IncreaseTutorialSeenCount();
}

engine::Task<void> RaceEventDialog::SetupBotColumnsOnSearch(engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    // Copies: the record's list may be replaced while this waits.
    std::vector<RaceEventParticipantTypeId> bots;
    for (const auto& participant : facade_->GetParticipantsData()) {
        if (participant.typeId >= RaceEventParticipantTypeId::DefaultBot) {
            bots.push_back(participant.typeId);
        }
    }
    // The columns are blanked before the first wait; an empty name also hides the name's
    // background. The column's Setup brings the place badge back.
    for (std::size_t i = 0; i < bots.size(); ++i) {
        if (RaceEventParticipantColumn* column = BotColumn(i)) {
            column->HidePlace();
            column->SetParticipantName("");
        }
    }
    // The wait precedes each bot, the first included, and a bot without a column still takes its
    // second.
    for (std::size_t i = 0; i < bots.size(); ++i) {
        co_await engine::DelayRealtime(kBotSearchStep, token);
        if (alive.Expired() || token.IsCancellationRequested()) {
            co_return;
        }
        if (RaceEventParticipantColumn* column = BotColumn(i)) {
            column->Setup(bots[i]);
            column->ShowCharacterVisuals();
        }
    }
}

void RaceEventDialog::Setup() {
    if (facade_ == nullptr) {
        return;
    }
    Open();
    ShowLoading(false);
    SetupScoreText();
    if (RaceEventParticipantColumn* player = playerParticipantColumn.Get()) {
        player->Setup(RaceEventParticipantTypeId::Player);
    }
    SetupBotColumns();
}

// Fills the columns without waiting, so the facade's list can be read in place. The index moves on
// for bots only: a list of player, bot, bot fills columns 0 and 1.
void RaceEventDialog::SetupBotColumns() {
    std::size_t index = 0;
    for (const auto& participant : facade_->GetParticipantsData()) {
        if (participant.typeId < RaceEventParticipantTypeId::DefaultBot) {
            continue;
        }
        if (RaceEventParticipantColumn* column = BotColumn(index++)) {
            column->Setup(participant.typeId);
            column->ShowCharacterVisuals();
        }
    }
}

void RaceEventDialog::ShowFinish() {
    RaceEventFinishWidget* finish = finishWidget.Get();
    // Keeps a repeated finish event from setting up a view that is already showing.
    if (finish != nullptr && !finish->gameObject()->ActiveSelf()) {
        finish->Setup();
    }
}

void RaceEventDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    UpdateTimerText();
}

void RaceEventDialog::UpdateTimerText() {
    engine::Text* text = timerText.Get();
    if (text == nullptr || facade_ == nullptr || localization_ == nullptr) {
        return;
    }
    if (facade_->Time().IsJoinedEventOver()) {
        text->SetText(localization_->GetLocalizedString("FINISHED"));
        return;
    }
    // The time left is formatted on its own first, then handed to the localized line as value 0.
    TextValues values;
    values[0] = Extensions::ToFormattedString(
        engine::TimeSpan::FromSeconds(static_cast<double>(facade_->Time().GetEventSecondsLeft())),
        *localization_);
    text->SetText(localization_->GetLocalizedString("EVENT_ENDS_IN", values));
}

}  // namespace game

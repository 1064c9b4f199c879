/*
 * Keeps a HUD button in step with the state of a race event. Start and the subscribed facade and
 * time events lead to CheckState, which decides whether the button is active, while Update runs
 * Refresh to choose the line, the notification and the claim effect. A tap reads the facade again
 * and picks the dialog from what it finds then. Construct supplies the services, and until it has
 * run CheckState and Refresh return without changing anything.
 */
#include "liveops/race/ui/RaceEventWidget.h"

#include "engine/format/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventJoinDialog.h"
#include "liveops/race/ui/RaceEventPanels.h"

namespace game {

namespace {
// A reference that resolves to nothing is skipped.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}
}  // namespace

void RaceEventWidget::Describe(engine::Schema<RaceEventWidget>& s) {
    s.Base<ExpandableInternetButton>();
    s.Field("bottomText", &RaceEventWidget::bottomText);
    s.Field("notification", &RaceEventWidget::notification);
    s.Field("claimVFX", &RaceEventWidget::claimVFX);
}

void RaceEventWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableInternetButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventWidget::Construct);
}

void RaceEventWidget::Construct(IRaceEventFacade& raceEventFacade,
                                ILocalizationService& localization, ISceneService& sceneService,
                                MapTypeProvider& mapTypeProvider, IUIManager& uiManager,
                                ITimeService& timeService) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
    mapTypeProvider_ = &mapTypeProvider;
    uiManager_ = &uiManager;
    time_ = &timeService;
    // A repeated Construct would otherwise run CheckState twice for each event.
    subscriptions_.Clear();
    // Once a scene change starts, later race events no longer reach this button.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(raceEventFacade.OnInitialized(), [this] { CheckState(); });
    subscriptions_.Add(raceEventFacade.OnRewardClaimed(), [this] { CheckState(); });
    subscriptions_.Add(raceEventFacade.Time().OnJoinAvailable(), [this] { CheckState(); });
    subscriptions_.Add(raceEventFacade.Time().OnJoinUnavailable(), [this] { CheckState(); });
}

void RaceEventWidget::Start() {
    ExpandableInternetButton::Start();
    CheckState();
}

void RaceEventWidget::CheckState() {
    if (facade_ == nullptr || mapTypeProvider_ == nullptr) {
        return;
    }
    // Stays false outside a hub, whatever the race state. In a hub, one of the three conditions is
    // enough.
    bool shown = false;
    if (MapTypeExtensions::IsHub(mapTypeProvider_->MapType())) {
        shown = facade_->CanJoin() || facade_->IsEventJoinedAndActive() ||
                facade_->IsRewardNotClaimed();
    }
    SetIsActive(shown);
    if (shown) {
        // Refreshing at once keeps a button that has just appeared from showing an old line until
        // the next Update.
        Refresh();
    }
}

void RaceEventWidget::Update() {
    Refresh();
}

void RaceEventWidget::Refresh() {
    if (facade_ == nullptr || time_ == nullptr) {
        return;
    }
    engine::Text* text = bottomText.Get();
    // The race state is not evaluated while offline: the line and the notification are hidden, and
    // a tap opens no race dialog either.
    if (!time_->HasConnection()) {
        if (text != nullptr) {
            text->gameObject()->SetActive(false);
        }
        ShowObject(notification, false);
        return;
    }
    // Each flag excludes the ones before it, so at most one is true. With an unclaimed reward from
    // a race that is over and a new race open to join, finished is true and canJoin false: the
    // line reads FINISHED, and both the notification and the claim effect show.
    const bool finished = facade_->IsRewardNotClaimed() && facade_->Time().IsJoinedEventOver();
    const bool canJoin = !finished && facade_->CanJoin();
    const bool racing = !finished && !canJoin && facade_->IsEventJoinedAndActive();
    // When none of the three holds, the objects keep their last state and the text its last words.
    if (finished || canJoin || racing) {
        ShowObject(notification, finished || canJoin);
        ShowObject(claimVFX, finished);
    }
    if (text == nullptr) {
        return;
    }
    // Undoes the hiding done while there was no connection.
    text->gameObject()->SetActive(true);
    if (finished) {
        text->SetText(localization_->GetLocalizedString("FINISHED"));
    } else if (canJoin) {
        text->SetText(localization_->GetLocalizedString("RESOURCE_RACE_TWO_LINES"));
    } else if (racing) {
        // Computed anew on each refresh, so the countdown moves with Update.
        const auto left = engine::TimeSpan::FromSeconds(
            static_cast<double>(facade_->Time().GetEventSecondsLeft()));
        text->SetText(Extensions::ToFormattedString(left, *localization_));
    }
}

void RaceEventWidget::ClickPerformed() {
    ExpandableInternetButton::ClickPerformed();
    if (facade_ == nullptr || time_ == nullptr || uiManager_ == nullptr ||
        !time_->HasConnection()) {
        return;
    }
    // The state is tested at the tap, not remembered from Refresh, so a race that ended since the
    // last frame leads to the finish. The unclaimed reward comes first here too, ahead of a race
    // that can be joined.
    if (facade_->IsRewardNotClaimed() && facade_->Time().IsJoinedEventOver()) {
        OpenFinish();
    } else if (facade_->Time().IsJoinAvailable() && !facade_->IsPlayerJoined()) {
        uiManager_->OpenDialog<RaceEventJoinDialog>();
    } else if (facade_->IsEventJoinedAndActive()) {
        OpenRunning();
    }
}

void RaceEventWidget::OpenFinish() {
    if (auto* dialog = uiManager_->GetDialog<RaceEventDialog>()) {
        // The finish part is looked up before anything opens, so a dialog without one stays
        // closed. Otherwise the dialog is opened first and the finish part set up after it.
        if (RaceEventFinishWidget* finish = dialog->finishWidget.Get()) {
            dialog->Open();
            finish->Setup();
        }
    }
}

void RaceEventWidget::OpenRunning() {
    if (auto* dialog = uiManager_->GetDialog<RaceEventDialog>()) {
        dialog->Setup();
    }
}

}  // namespace game

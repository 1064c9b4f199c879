/*
 * Shows a running timer and lets the player shorten it with an ad, tickets or gems. Setup stores
 * the request, fills the bar and sets up the widgets; the gems widget is created asynchronously
 * and joins later. A skip arrives in two steps: OnTimeUpdated brings the new start time, which
 * goes to the widgets and the opener at once, and OnResourcesFlightOver then lets the bar and text
 * catch up. startTime_ is therefore what the player sees, and updatedStartTime_ what has already
 * been granted.
 */
#include "shop/paid/PaidSkipProgressDialog.h"

#include <exception>
#include <string>
#include <utility>

#include "assets/factories/IUiFactory.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "shop/paid/SkipProgressForTicketsWidget.h"
#include "shop/paid/SkipProgressForWatchAdLimitedWidget.h"
#include "shop/paid/SkipTimer.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "ui/controls/ProgressBar.h"

namespace game {

using SkipDialog = PaidSkipProgressDialog;

void SkipDialog::Describe(engine::Schema<SkipDialog>& s) {
    s.Field("closeButton",
            static_cast<engine::Ref<Button> SkipDialog::*>(&SkipDialog::closeButton));
    s.Field("progressBar",
            static_cast<engine::Ref<ProgressBar> SkipDialog::*>(&SkipDialog::progressBar));
    s.Field("secondaryCloseButton",
            static_cast<engine::Ref<Button> SkipDialog::*>(&SkipDialog::secondaryCloseButton));
    s.Field("progressBarText", &SkipDialog::progressBarText);
    s.Field("timerIcon", &SkipDialog::timerIcon);
    s.Field("skipProgressForWatchAdLimitedWidget",
            &SkipDialog::skipProgressForWatchAdLimitedWidget);
    s.Field("skipProgressWithTicketsWidget", &SkipDialog::skipProgressWithTicketsWidget);
    s.Field("getForGemsButtonsHolder", &SkipDialog::getForGemsButtonsHolder);
    s.Field("canvasGroup", &SkipDialog::canvasGroup);
    s.Field("vipOfferButton", &SkipDialog::vipOfferButton);
}

void SkipDialog::InjectFrom(engine::IInstantiator& instantiator) {
    PaidDialogBase::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkipDialog::ConstructSkip);
}

// The ad and ticket widgets are part of the template, so they are subscribed to once here and
// released in OnDestruct. Gems widgets are subscribed to in CreateGemsButton, as each is made.
void SkipDialog::ConstructSkip(IConfigsService&, IUiFactory& uiFactory,
                               ILocalizationService& localizationService) {
    uiFactory_ = &uiFactory;
    localizationService_ = &localizationService;
    if (SkipProgressBaseWidget* ad = skipProgressForWatchAdLimitedWidget.Get()) {
        adTime_ = engine::ScopedSubscription(
            ad->OnTimeUpdated, [this](const std::string& start) { HandleOnTimeUpdated(start); });
        adFlight_ = engine::ScopedSubscription(ad->OnResourcesFlightOver,
                                               [this] { HandleOnResourcesFlightOver(); });
    }
    if (SkipProgressBaseWidget* tickets = skipProgressWithTicketsWidget.Get()) {
        ticketsTime_ = engine::ScopedSubscription(
            tickets->OnTimeUpdated,
            [this](const std::string& start) { HandleOnTimeUpdated(start); });
        ticketsFlight_ = engine::ScopedSubscription(tickets->OnResourcesFlightOver,
                                                    [this] { HandleOnResourcesFlightOver(); });
    }
}

void SkipDialog::OnEnable() {
    PaidDialogBase::OnEnable();
    IUIManager* ui = GetUIManager();
    // When the shortage dialog closes, the player is back here and the buttons must work again.
    // The subscription lasts only while this dialog is enabled.
    if (NotEnoughGemsDialog* gems =
            ui != nullptr ? ui->GetDialog<NotEnoughGemsDialog>() : nullptr) {
        notEnoughGemsClosed_ =
            engine::ScopedSubscription(gems->OnClosed, [this] { SetButtonsInteractable(true); });
    }
    CheckForVipOffer();
}

// Undoes what one showing built up: the gems subscriptions go first, then the widgets they
// listened to, so no handler stays tied to a destroyed widget. The bar returns to 0 for the next
// showing.
void SkipDialog::OnDisable() {
    notEnoughGemsClosed_.Reset();
    gemsSubscriptions_.clear();
    for (const engine::Ref<SkipProgressForGemsWidget>& widget : skipProgressForGemsWidgets_) {
        if (SkipProgressForGemsWidget* gems = widget.Get()) {
            gems->gameObject()->Destroy();
        }
    }
    skipProgressForGemsWidgets_.clear();
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(0.0F);
    }
    PaidDialogBase::OnDisable();
}

void SkipDialog::OnDestruct() {
    adTime_.Reset();
    adFlight_.Reset();
    ticketsTime_.Reset();
    ticketsFlight_.Reset();
    Dialog::OnDestruct();
}

engine::Vector3 SkipDialog::IconPosition() const {
    const engine::Image* icon = timerIcon.Get();
    return icon != nullptr ? icon->transform()->Position() : transform()->Position();
}

bool SkipDialog::Setup(PaidSkipProgressRequest request) {
    // An unreadable start is reported but not refused: Setup carries on and still returns true.
    if (!skip_timer::Readable(request.startTime)) {
        engine::log::Error("[PaidSkipProgressDialog] Unreadable start \"" + request.startTime +
                           "\" of " + request.source + ": the timer counts as done");
    }
    adData_ = std::move(request.adData);
    skipWithGemsAnalyticKey_ = std::move(request.skipWithGemsAnalyticKey);
    onStartTimeUpdated_ = std::move(request.onStartTimeUpdated);
    duration_ = request.duration;
    startTime_ = std::move(request.startTime);
    // Both times start out equal; they differ only between a skip and the end of its flight.
    updatedStartTime_ = startTime_;
    source_ = std::move(request.source);

    const int left = SecondsLeft();
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(Fraction(left));
    }
    if (engine::Text* text = progressBarText.Get(); text != nullptr && localizationService_) {
        text->SetText(
            Helper::Time().SecondsToFormattedTime(left, *localizationService_, false, true));
    }
    RefreshProgressBar();
    if (SkipProgressBaseWidget* ad = skipProgressForWatchAdLimitedWidget.Get()) {
        ad->Setup(startTime_, duration_, IconPosition(), request.skipWithWatchAdAnalyticsKey,
                  source_, adData_);
    }
    if (SkipProgressBaseWidget* tickets = skipProgressWithTicketsWidget.Get()) {
        // Tickets use a fixed analytics key, while the ad and gems keys come from the request.
        tickets->Setup(startTime_, duration_, IconPosition(), "skip_progress_with_tickets", source_,
                       adData_);
    }
    // Not awaited, so the dialog is usable with ads and tickets while the gems button is being
    // made. Each Setup adds one gems widget, and OnDisable removes them.
    CreateGemsButton().Forget();
    SetButtonsInteractable(true);
    return true;
}

engine::Task<void> SkipDialog::CreateGemsButton() {
    if (uiFactory_ == nullptr || getForGemsButtonsHolder.Get() == nullptr) {
        co_return;
    }
    // Taken before the wait: after it, no member may be touched until the watch shows that this
    // dialog still exists.
    const engine::LifetimeWatch alive = Watch();
    SkipProgressForGemsWidget* gems = nullptr;
    try {
        // Failure is expected in two forms, an exception or a null widget. Both are logged and end
        // only this task.
        gems = co_await uiFactory_->CreateSkipProgressForGemsWidget(getForGemsButtonsHolder.Get(),
                                                                    {0, 0, 0});
    } catch (const std::exception& error) {
        engine::log::Error(std::string("[PaidSkipProgressDialog] The gems button could not be "
                                       "made (") +
                           error.what() + "); the other ways to skip stay");
        co_return;
    }
    if (alive.Expired()) {
        co_return;
    }
    if (gems == nullptr) {
        engine::log::Error(
            "[PaidSkipProgressDialog] The gems button could not be made; the other "
            "ways to skip stay");
        co_return;
    }
    // Attached and set up before it is subscribed to and listed, so the handlers and
    // SetButtonsInteractable only ever meet a finished widget.
    gems->AttachTo(*this);
    gems->Setup(startTime_, duration_, IconPosition(), skipWithGemsAnalyticKey_, source_, adData_);
    gemsSubscriptions_.emplace_back(gems->OnResourcesFlightOver,
                                    [this] { HandleOnResourcesFlightOver(); });
    gemsSubscriptions_.emplace_back(
        gems->OnTimeUpdated, [this](const std::string& start) { HandleOnTimeUpdated(start); });
    skipProgressForGemsWidgets_.emplace_back(gems);
}

// The tint is the opposite of the state: visible exactly while the buttons are off. A gems widget
// is reached only once CreateGemsButton has listed it.
void SkipDialog::SetButtonsInteractable(bool state) {
    auto apply = [state](SkipProgressBaseWidget* widget) {
        if (widget != nullptr) {
            widget->SetInteractable(state, false);
            widget->SetTintVisibility(!state);
        }
    };
    apply(skipProgressForWatchAdLimitedWidget.Get());
    apply(skipProgressWithTicketsWidget.Get());
    for (const engine::Ref<SkipProgressForGemsWidget>& widget : skipProgressForGemsWidgets_) {
        apply(widget.Get());
    }
}

// Counts from the displayed start time, so a skip still in flight does not shorten it yet.
int SkipDialog::SecondsLeft() const {
    return skip_timer::SecondsLeft(startTime_, duration_);
}

// The seconds are whole, so this means 0 or less.
bool SkipDialog::IsCompleted() const {
    return SecondsLeft() < 1;
}

// Both the bar and the timer must be done; without a bar the timer alone decides.
bool SkipDialog::IsProgressBarCompleted() const {
    const ProgressBar* bar = progressBar.Get();
    return (bar == nullptr || bar->IsFilled()) && IsCompleted();
}

// The share of time already passed: with a duration of 600 and 150 seconds left it is 450 / 600 =
// 0.75. A duration of zero or less counts as finished, which avoids dividing by zero.
float SkipDialog::Fraction(int secondsLeft) const {
    if (duration_ <= 0) {
        return 1.0F;
    }
    return static_cast<float>(duration_ - secondsLeft) / static_cast<float>(duration_);
}

void SkipDialog::RefreshProgressBar() {
    const int left = SecondsLeft();
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(Fraction(left));
    }
    RefreshCompletion();
    if (engine::Text* text = progressBarText.Get(); text != nullptr && localizationService_) {
        // Under one second the text changes from a time to the localized "DONE".
        text->SetText(left < 1 ? localizationService_->GetLocalizedString(paid_texts::kDone)
                               : Helper::Time().SecondsToFormattedTime(left, *localizationService_,
                                                                       false, true));
    }
}

void SkipDialog::Refresh() {
    // Without a start time there is no timer to show, so the bar is left alone.
    if (!startTime_.empty()) {
        RefreshProgressBar();
    }
}

// The bar is left as it is until the flight lands, but each widget gets the new start now, so that
// a further skip builds on the time already granted.
void SkipDialog::HandleOnTimeUpdated(const std::string& newStartTime) {
    updatedStartTime_ = newStartTime;
    if (auto* ad = skipProgressForWatchAdLimitedWidget.Get()) {
        ad->SetStartTime(newStartTime);
    }
    if (auto* tickets = skipProgressWithTicketsWidget.Get()) {
        tickets->SetStartTime(newStartTime);
    }
    for (const engine::Ref<SkipProgressForGemsWidget>& widget : skipProgressForGemsWidgets_) {
        if (SkipProgressForGemsWidget* gems = widget.Get()) {
            gems->SetStartTime(newStartTime);
        }
    }
    // Once the granted time finishes the timer, the buttons go off immediately, so the player
    // cannot pay again while the last flight is still under way.
    if (skip_timer::SecondsLeft(newStartTime, duration_) < 1) {
        SetButtonsInteractable(false);
    }
    // The opener hears of the new time before the flight ends, so its timer does not depend on the
    // animation finishing.
    if (onStartTimeUpdated_) {
        onStartTimeUpdated_(newStartTime);
    }
}

void SkipDialog::HandleOnResourcesFlightOver() {
    // Must come before the refresh, which reads startTime_ through SecondsLeft.
    startTime_ = updatedStartTime_;
    RefreshProgressBar();
    // If time is left the player may skip again; a finished timer leaves the buttons as they are.
    if (SecondsLeft() > 0) {
        SetButtonsInteractable(true);
    }
}

void SkipDialog::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
}

// Only the alpha changes: the timer state, widgets and subscriptions all stay, so Show can bring
// the dialog back without another Setup.
void SkipDialog::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
}

void SkipDialog::CheckForVipOffer() {
    if (VipV2OfferSkipProgressButton* vip = vipOfferButton.Get()) {
        vip->Setup();
    }
}

}  // namespace game

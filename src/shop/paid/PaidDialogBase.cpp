/*
 * Runs the completion and closing of a progress dialog. On each update the subclass refreshes
 * first, then the bar is checked; the first full reading latches the closing state, raises the
 * event and schedules the close. OnEnable clears that state for the next showing.
 */
#include "shop/paid/PaidDialogBase.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/utils/Async.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {

void PaidDialogBase::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PaidDialogBase::Construct);
}

void PaidDialogBase::Construct(IConfigsService& configsService) {
    const auto database = configsService.Database();
    // Without a database or decoration record the default colours from the header stay.
    if (const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr) {
        greenColor_ = static_cast<engine::Color>(decoration->progressBarGreenColor);
        orangeColor_ = static_cast<engine::Color>(decoration->progressBarOrangeColor);
    }
}

void PaidDialogBase::OnEnable() {
    Dialog::OnEnable();
    closing_ = false;
    progressCompleted_ = false;
    if (Button* button = secondaryCloseButton.Get()) {
        secondaryClose_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
    // A close left from the last showing would shut this one.
    Async::Stop(closeCoroutine_);
    closeCoroutine_ = {};
}

void PaidDialogBase::OnDisable() {
    secondaryClose_.Reset();
    Dialog::OnDisable();
}

void PaidDialogBase::Update() {
    // Must come first, so the check below sees this frame's progress.
    Refresh();
    ProcessDialogClosing();
}

void PaidDialogBase::RefreshCompletion() {
    progressCompleted_ = IsProgressBarCompleted();
    // Once closing has begun the bar stays green, even if the need grows again during the delay.
    if (!closing_) {
        ColorBar(progressCompleted_);
    }
}

void PaidDialogBase::ColorBar(bool completed) {
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetBarColor(completed ? greenColor_ : orangeColor_);
    }
}

void PaidDialogBase::ProcessDialogClosing() {
    if (closing_ || !IsProgressBarCompleted()) {
        return;
    }
    // Set before the event, so this block runs once per showing and listeners already see the
    // dialog as closing and completed.
    closing_ = true;
    ColorBar(true);
    progressCompleted_ = true;
    OnProgressCompleted.Raise();
    Async::Stop(closeCoroutine_);
    // The delay may outlast the dialog, so the callback checks the Ref before closing.
    const engine::Ref<PaidDialogBase> self(this);
    closeCoroutine_ = Async::Delay(FORCE_CLOSE_DELAY, [self] {
        if (PaidDialogBase* dialog = self.Get()) {
            dialog->Close();
        }
    });
}

}  // namespace game

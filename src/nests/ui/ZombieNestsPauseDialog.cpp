/*
 * Adds a leave button to the pause dialog: a click, heard while the dialog is enabled, closes it
 * and starts a task that fetches the result dialog and sets it up.
 */
#include "nests/ui/ZombieNestsPauseDialog.h"

#include "engine/core/Log.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "ui/core/Button.h"

namespace game {

void ZombieNestsPauseDialog::Describe(engine::Schema<ZombieNestsPauseDialog>& s) {
    s.Base<PauseDialog>();
    s.Field("leaveAreaButton", &ZombieNestsPauseDialog::leaveAreaButton);
}

void ZombieNestsPauseDialog::OnEnableStep() {
    PauseDialog::OnEnableStep();
    if (Button* button = leaveAreaButton.Get()) {
        leaveAreaClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OnLeaveAreaClicked(); });
    }
}

void ZombieNestsPauseDialog::OnDisableStep() {
    PauseDialog::OnDisableStep();
    leaveAreaClicked_.Reset();
}

void ZombieNestsPauseDialog::OnLeaveAreaClicked() {
    ShowResultDialog().Forget();
}

engine::Task<void> ZombieNestsPauseDialog::ShowResultDialog() {
    // Closes before the await, so the pause dialog does not wait for the result dialog to be
    // fetched. It therefore stays closed even when no result dialog is found and the error is
    // logged.
    Close();
    IUIManager* ui = GetUIManager();
    if (ui == nullptr) {
        co_return;
    }
    ZombieNestsResultDialog* result = co_await ui->GetDialogAsync<ZombieNestsResultDialog>();
    if (result == nullptr) {
        engine::log::Error("[ZombieNestsPauseDialog] The scene has no ZombieNestsResultDialog");
        co_return;
    }
    result->Setup().Forget();
}

}  // namespace game

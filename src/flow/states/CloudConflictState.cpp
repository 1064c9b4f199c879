/*
 * Asks the UI manager for the conflict dialog and hands it the payload, whose callbacks carry the
 * flow on. A missing manager, a failed load and a null dialog share one fallback, which makes the
 * local choice itself so that the start does not wait for a click.
 */
#include "flow/states/CloudConflictState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"

namespace game {

void CloudConflictState::Enter(CloudConflictPopupData data) {
    ShowDialog(shared_from_this(), std::move(data)).Forget();
}

engine::Task<void> CloudConflictState::ShowDialog(std::shared_ptr<IState>,
                                                  CloudConflictPopupData data) {
    CloudSaveConflictDialog* dialog = nullptr;
    // Rewritten as each step gets further, so the log names the step that failed.
    std::string problem = "there is no UI manager";
    if (IUIManager* uiManager = uiManagerProvider_.UIManager) {
        problem = "the UI manager has no such dialog";
        try {
            dialog = co_await uiManager->GetDialogAsync<CloudSaveConflictDialog>(
                engine::CancellationToken::None());
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
    }
    if (dialog == nullptr) {
        engine::log::Error("[CloudConflictState] The cloud conflict dialog cannot be shown (" +
                           problem + "); keeping the records on this device.");
        if (data.onLocalClick) {
            data.onLocalClick();
        }
        co_return;
    }
    dialog->Setup(std::move(data));
}

}  // namespace game

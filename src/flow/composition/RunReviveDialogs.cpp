/*
 * Opens the screens that follow a death, looking up the current scene's UI on each call so that a
 * scene change is picked up. Two of the requests start a coroutine and return at once, while the
 * expedition result opens directly. A missing UI or dialog ends in an error log, not in an
 * exception to the caller.
 */
#include "flow/composition/RunReviveDialogs.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "player/dialogs/PaidReviveDialog.h"

namespace game {
namespace {

void NoScreen(const std::string& dialog, const std::string& why) {
    engine::log::Error("[RunReviveDialogs] " + dialog + " cannot open: " + why);
}

// The task is forgotten by its caller, so nobody would receive an exception; it is caught and
// logged here instead.
engine::Task<void> OpenLogged(IUIManager& ui) {
    try {
        co_await ui.OpenDialogAsync<PaidReviveDialog>();
    } catch (const std::exception& e) {
        NoScreen("PaidReviveDialog", e.what());
    }
}

engine::Task<void> SetupNestsResult(IUIManager& ui) {
    try {
        // Getting the dialog can end in null or in an exception, and each is logged with its own
        // reason. Setup is awaited inside the try, so its failures are logged too.
        ZombieNestsResultDialog* result = co_await ui.GetDialogAsync<ZombieNestsResultDialog>();
        if (result == nullptr) {
            NoScreen("ZombieNestsResultDialog", "the scene has none");
            co_return;
        }
        co_await result->Setup();
    } catch (const std::exception& e) {
        NoScreen("ZombieNestsResultDialog", e.what());
    }
}

}  // namespace

void RunReviveDialogs::OpenPaidRevive() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr) {
        NoScreen("PaidReviveDialog", "no scene UI");
        return;
    }
    OpenLogged(*ui).Forget();
}

void RunReviveDialogs::OpenExpeditionResultWithoutCancel() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    // A missing UI and a missing dialog both become null here and share one message.
    auto* result = ui != nullptr ? ui->GetDialog<ExpeditionResultDialog>() : nullptr;
    if (result == nullptr) {
        NoScreen("ExpeditionResultDialog", "the scene has none");
        return;
    }
    result->OpenWithoutCancel();
}

void RunReviveDialogs::OpenZombieNestsResult() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr) {
        NoScreen("ZombieNestsResultDialog", "no scene UI");
        return;
    }
    SetupNestsResult(*ui).Forget();
}

}  // namespace game

/*
 * Carries one account-linking exchange from the backend request to a single AccountLinkResult.
 * LinkAccount stores the callback and Link sends the request: success is answered at once, a
 * conflict opens a dialog with a choice, and other failures open the fail popup. The dialog
 * buttons come back in through OnSignIn, OnCancel and OnFailPopupClosed, possibly after the
 * LinkAccount task has ended, so onComplete_ and switchStarted_ hold the state between them.
 * Answer empties onComplete_, which is how later button presses find the exchange closed.
 */
#include "persistence/cloud/NakamaLinkingService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/dialogs/ExistingAccountDialog.h"
#include "persistence/save/SaveFileUtility.h"
#include "ui/dialogs/FailDialog.h"

namespace game {
namespace {

constexpr int CONFLICT_STATUS = 409;

// Kept apart from AccountLinkResult because Conflict here still leads to a question, while
// AccountLinkResult::Conflicted is reported only after the switch has gone through.
enum class LinkOutcome { Linked, Conflict, Failed };

void LogLinkFailure(const std::string& message) {
    engine::log::Error("Failed to link account: " + message);
}

// The dialog from the current scene's UI manager, or null (logged) when there is no manager
// or the dialog cannot be had: the caller then answers at once instead of waiting for a
// choice that can never come.
template <typename T>
engine::Task<T*> ObtainDialog(UIManagerProvider& provider) {
    const std::string name = engine::ShortName(engine::TypeName<T>());
    IUIManager* manager = provider.UIManager;
    if (manager == nullptr) {
        engine::log::Error("[NakamaLinkingService] No UI manager to show " + name + " on");
        co_return nullptr;
    }
    // The reason logged when the manager returns null without throwing; an exception replaces it
    // with its own text.
    std::string failure = "the UI manager has none";
    T* dialog = nullptr;
    try {
        dialog = co_await manager->GetDialogAsync<T>();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (dialog == nullptr) {
        engine::log::Error("[NakamaLinkingService] " + name + " could not be shown: " + failure);
    }
    co_return dialog;
}

}  // namespace

NakamaLinkingService::NakamaLinkingService(gamekit::IAuthService& authService,
                                           gamekit::IAccountLinkingService& accountLinking,
                                           ISaveDataService& saveDataService,
                                           UIManagerProvider& uiManagerProvider,
                                           ILoadingCurtain& loadingCurtain,
                                           gamekit::ISessionService& sessionService,
                                           ILocalizationService& localizationService)
    : authService_(authService),
      accountLinking_(accountLinking),
      saveDataService_(saveDataService),
      uiManagerProvider_(uiManagerProvider),
      loadingCurtain_(loadingCurtain),
      sessionService_(sessionService),
      localizationService_(localizationService) {}

engine::Task<void> NakamaLinkingService::LinkAccount(Completion onComplete) {
    onComplete_ = std::move(onComplete);
    switchStarted_ = false;
    // The exception is held back so that the curtain is hidden on both paths, and is then rethrown
    // to whoever awaits the task.
    std::exception_ptr escaped;
    try {
        co_await Link();
    } catch (...) {
        escaped = std::current_exception();
    }
    loadingCurtain_.Hide(CURTAIN_FADE_SECONDS, nullptr);
    if (escaped) {
        std::rethrow_exception(escaped);
    }
}

engine::Task<void> NakamaLinkingService::Link() {
    // The outcome is carried out of the try block because C++ forbids co_await inside a catch
    // handler and the popups have to be awaited. It starts as Linked, so a response that did not
    // fail needs no assignment.
    LinkOutcome outcome = LinkOutcome::Linked;
    try {
        const gamekit::Response<> linked = co_await accountLinking_.LinkAsync();
        if (linked.Failed()) {
            const gamekit::KitError& error = *linked.Exception();
            // Both tests must hold: an Api error with status 409 becomes Conflict and is not
            // logged, while an Api error with status 500, or a 409 of another kind, is logged and
            // becomes Failed.
            const bool conflict =
                error.Kind() == gamekit::KitErrorKind::Api && error.StatusCode() == CONFLICT_STATUS;
            if (!conflict) {
                LogLinkFailure(error.Message());
            }
            outcome = conflict ? LinkOutcome::Conflict : LinkOutcome::Failed;
        }
    } catch (const std::exception& error) {
        LogLinkFailure(error.what());
        outcome = LinkOutcome::Failed;
    }
    switch (outcome) {
        case LinkOutcome::Linked:
            // The setting is saved before the callback runs, so whatever the callback starts
            // already finds it.
            MarkUserLoggedIn();
            Answer(AccountLinkResult::Linked);
            break;
        case LinkOutcome::Conflict:
            co_await DisplayConflictPopup();
            break;
        case LinkOutcome::Failed:
            co_await DisplayFailPopup();
            break;
    }
}

engine::Task<void> NakamaLinkingService::DisplayConflictPopup() {
    ExistingAccountDialog* dialog =
        co_await ObtainDialog<ExistingAccountDialog>(uiManagerProvider_);
    if (dialog == nullptr) {
        Answer(AccountLinkResult::Failed);
        co_return;
    }
    // The task ends once the dialog is shown, and the exchange stays open until a button is
    // pressed. The lambdas hold a bare `this`, so the service must outlive their use.
    dialog->Show([this] { OnSignIn(); }, [this] { OnCancel(); });
}

void NakamaLinkingService::OnSignIn() {
    if (!onComplete_ || switchStarted_) {
        return;
    }
    // Set before Login starts, so a second press during its awaits cannot begin another logout.
    switchStarted_ = true;
    Login().Forget();
}

void NakamaLinkingService::OnCancel() {
    // While a switch is running its own outcome is the answer, so onComplete_ is left in place for
    // Login.
    if (!switchStarted_) {
        Answer(AccountLinkResult::Failed);
    }
}

engine::Task<void> NakamaLinkingService::Login() {
    // Stays false when SwitchAccount throws a std::exception, so a thrown error and a refused step
    // both end in the fail popup.
    bool switched = false;
    try {
        switched = co_await SwitchAccount();
    } catch (const std::exception& error) {
        LogLinkFailure(error.what());
    }
    if (!switched) {
        co_await DisplayFailPopup();
        co_return;
    }
    Answer(AccountLinkResult::Conflicted);
}

engine::Task<bool> NakamaLinkingService::SwitchAccount() {
    const gamekit::Response<> logout = co_await authService_.LogoutAsync(sessionService_.Session());
    // Both early returns come before the pending mark is set, so a refused step leaves the
    // device's records unmarked.
    if (logout.Failed()) {
        co_return false;
    }
    const gamekit::Response<gamekit::SessionPtr> login = co_await authService_.LoginAsync();
    if (login.Failed()) {
        co_return false;
    }
    // The device's records stay until the new account's are in hand (the download replaces
    // them); failures are logged by the save files.
    saveDataService_.SaveFileUtility().SetAccountSwitchPending(true).Ok();
    MarkUserLoggedIn();
    co_return true;
}

engine::Task<void> NakamaLinkingService::DisplayFailPopup() {
    FailDialog* dialog = co_await ObtainDialog<FailDialog>(uiManagerProvider_);
    if (dialog == nullptr) {
        // Without a dialog no closing click can come, so the handler is called directly and gives
        // the same Failed answer.
        OnFailPopupClosed();
        co_return;
    }
    dialog->Open(localizationService_.GetLocalizedString("ACCOUNT_LINKING_FAILED"),
                 localizationService_.GetLocalizedString("PLEASE_TRY_LATER"),
                 localizationService_.GetLocalizedString("CONFIRM"),
                 [this] { OnFailPopupClosed(); });
}

void NakamaLinkingService::OnFailPopupClosed() {
    // Tested here as well as in Answer, so a popup closed after the exchange was answered leaves
    // the curtain alone.
    if (!onComplete_) {
        return;
    }
    loadingCurtain_.Hide(CURTAIN_FADE_SECONDS, nullptr);
    Answer(AccountLinkResult::Failed);
}

void NakamaLinkingService::MarkUserLoggedIn() {
    const std::shared_ptr<SettingsSaveData> settings =
        saveDataService_.LoadData<SettingsSaveData>();
    settings->loginUser = false;
    saveDataService_.SaveData(settings);
}

void NakamaLinkingService::Answer(AccountLinkResult result) {
    if (!onComplete_) {
        return;
    }
    const Completion answer = std::move(*onComplete_);
    // Moving the callback out leaves the optional engaged, so reset() is what ends the exchange.
    // It comes before the call, so a callback that starts a new LinkAccount does not have its new
    // callback wiped on return.
    onComplete_.reset();
    // A null Completion still opens an exchange, and calling an empty std::function would throw.
    if (answer) {
        answer(result);
    }
}

}  // namespace game

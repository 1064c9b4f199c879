#include "persistence/backend/SessionHandler.h"

#include "engine/tasks/Settled.h"
#include "engine/tasks/Waits.h"

namespace game::gamekit {

SessionHandler::SessionHandler(engine::CancellationTokenSource cancellationTokenSource,
                               IAuthHandler& authHandler, IBackendClient& client, ILogger& logger,
                               KitStore& store, const IDeviceInfo& device, KitSettings settings)
    : cancellationTokenSource_(std::move(cancellationTokenSource)),
      authHandler_(authHandler),
      client_(client),
      logger_(logger),
      store_(store),
      device_(device),
      settings_(settings) {}

std::string SessionHandler::DeviceId() {
    return store_.DeviceId(device_);
}

engine::Task<Response<>> SessionHandler::RestoreSession(RestoreReason reason) {
    const SignInPrompt prompt =
        reason == RestoreReason::StartUp ? SignInPrompt::Allowed : SignInPrompt::NotAllowed;
    Response<SessionPtr> restored = co_await authHandler_.Restore(DeviceId(), prompt);
    if (restored.Failed()) {
        co_return Response<>(*restored.Exception());
    }
    session_ = restored.Payload();
    const Response<> account = co_await RefreshAccount();
    if (account.Failed()) {
        session_.reset();
        co_return account;
    }
    lastReason_ = reason;
    onSessionChange_.Raise();
    co_return Response<>();
}

engine::Task<void> SessionHandler::AttemptRestoreSession() {
    try {
        for (int attempt = 1;; ++attempt) {
            if (CancellationToken().IsCancellationRequested()) {
                break;
            }
            const Response<> result = co_await RestoreSession(attempt == 1 ? RestoreReason::StartUp
                                                                           : RestoreReason::Retry);
            if (!initialized_) {
                initialized_ = true;
                onInitialized_.Raise();
            }
            if (!result.Failed()) {
                co_return;
            }
            if (attempt >= settings_.restoreAttempts) {
                logger_.Warning("[SessionHandler] Restore session failed " +
                                std::to_string(attempt) + " times; going on offline.");
                co_return;
            }
            const engine::Task<void> cooldown =
                engine::DelayRealtime(settings_.retryCooldownSeconds, CancellationToken());
            if (!co_await engine::UnlessCancelled(cooldown)) {
                break;
            }
        }
    } catch (const engine::OperationCanceledError&) {
        // A cancelled backend call below reports its cancellation this way.
    }
    logger_.Error("[SessionHandler] Restore session operation canceled.");
}

engine::Task<Response<>> SessionHandler::RefreshAccount() {
    std::optional<KitError> error;
    try {
        account_ = co_await client_.GetAccountAsync(session_, CancellationToken());
        co_return Response<>();
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Error("[SessionHandler] Failed retrieve account: " + error->FullDescription());
    co_return Response<>(std::move(*error));
}

engine::Task<Response<>> SessionHandler::Logout() {
    Response<> result = co_await authHandler_.LogoutAsync(session_);
    if (!result.Failed()) {
        session_.reset();
    }
    co_return result;
}

void SessionHandler::Dispose() {
    if (!cancellationTokenSource_.IsCancellationRequested()) {
        cancellationTokenSource_.Cancel();
    }
    cancellationTokenSource_.Dispose();
}

}  // namespace game::gamekit

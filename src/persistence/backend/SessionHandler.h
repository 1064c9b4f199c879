#pragma once

#include <optional>

#include "engine/tasks/Cancellation.h"
#include "persistence/backend/IAuthHandler.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/IDeviceInfo.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/ISessionHandler.h"
#include "persistence/backend/KitSettings.h"
#include "persistence/backend/KitStore.h"

namespace game::gamekit {

// Owns the player's backend session and its account. The kit-wide cancellation source is
// handed to it; disposing cancels it.
class SessionHandler : public virtual ISessionHandler {
public:
    SessionHandler(engine::CancellationTokenSource cancellationTokenSource,
                   IAuthHandler& authHandler, IBackendClient& client, ILogger& logger,
                   KitStore& store, const IDeviceInfo& device, KitSettings settings);

    engine::Task<Response<>> Logout() override;
    engine::Task<Response<>> RefreshAccount() override;
    engine::Task<Response<>> RestoreSession(RestoreReason reason) override;
    engine::Task<void> AttemptRestoreSession() override;

    bool Initialized() const override { return initialized_; }
    const SessionPtr& Session() const override { return session_; }
    const std::optional<ApiAccount>& Account() const override { return account_; }
    RestoreReason LastRestoreReason() const override { return lastReason_; }
    engine::Event<>& OnSessionChange() override { return onSessionChange_; }
    engine::Event<>& OnInitialized() override { return onInitialized_; }

    std::string DeviceId();
    engine::CancellationToken CancellationToken() const { return cancellationTokenSource_.Token(); }
    void Dispose();

private:
    bool initialized_ = false;
    SessionPtr session_;
    std::optional<ApiAccount> account_;
    RestoreReason lastReason_ = RestoreReason::StartUp;
    engine::Event<> onSessionChange_;
    engine::Event<> onInitialized_;
    engine::CancellationTokenSource cancellationTokenSource_;
    IAuthHandler& authHandler_;
    IBackendClient& client_;
    ILogger& logger_;
    KitStore& store_;
    const IDeviceInfo& device_;
    KitSettings settings_;
};

}  // namespace game::gamekit

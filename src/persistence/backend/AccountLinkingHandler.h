#pragma once

#include "engine/tasks/Task.h"
#include "persistence/backend/IAuthProvider.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/ISessionHandler.h"
#include "persistence/backend/KitStore.h"

namespace game::gamekit {

class IAccountLinkingService {
public:
    virtual ~IAccountLinkingService() = default;
    virtual engine::Task<Response<>> LinkAsync() = 0;
    // Payload false also when the check failed.
    virtual engine::Task<Response<bool>> IsAccountLinked() = 0;
};

// Attaches the player's Google Play Games account to the current backend user, then removes
// the user's device links. After a link the kit signs in through the provider when the
// stored session has run out, so the linked user is not replaced by a fresh device user.
// Only the Google Play Games provider links; with another provider linking fails.
class AccountLinkingHandler : public virtual IAccountLinkingService {
public:
    AccountLinkingHandler(ILogger& logger, IBackendClient& client, IAuthProvider& authProvider,
                          ISessionHandler& sessionHandler, KitStore& store);

    engine::Task<Response<>> LinkAsync() override;
    engine::Task<Response<bool>> IsAccountLinked() override;
    engine::Task<void> UnlinkDevices();

    const SessionPtr& Session() const { return sessionHandler_.Session(); }
    const std::optional<ApiAccount>& Account() const { return sessionHandler_.Account(); }

private:
    ILogger& logger_;
    IBackendClient& client_;
    IAuthProvider& authProvider_;
    ISessionHandler& sessionHandler_;
    KitStore& store_;
};

}  // namespace game::gamekit

#pragma once

#include <optional>
#include <string>

#include "persistence/backend/IAuthHandler.h"
#include "persistence/backend/IAuthProvider.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/IDeviceInfo.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/KitStore.h"

namespace game::gamekit {

// Turns what the device remembers into a backend session: the stored token pair (refreshed
// while the refresh token lasts), the device id, or a provider sign-in. Stores the tokens of
// every session it obtains and whether the last sign-in used the provider.
class AuthHandler : public virtual IAuthHandler {
public:
    AuthHandler(std::string appVersion, IBackendClient& client, ILogger& logger,
                IAuthProvider& authProvider, KitStore& store, const IDeviceInfo& device);

    engine::Task<Response<SessionPtr>> Restore(std::string deviceId, SignInPrompt prompt) override;
    engine::Task<Response<>> LogoutAsync(SessionPtr session) override;
    engine::Task<Response<SessionPtr>> LoginAsync() override;

    // Built once per run from the application version.
    const SessionVariables& GetSessionVariables();

private:
    engine::Task<Response<SessionPtr>> ProviderLogin(SignInPrompt prompt);
    // Without a usable stored session: the way the device signed in last.
    engine::Task<Response<SessionPtr>> SignInAnew(std::string deviceId, SignInPrompt prompt);
    engine::Task<Response<SessionPtr>> Login(IAuthProvider& authProvider, SessionVariables vars);
    engine::Task<Response<SessionPtr>> AuthenticateDeviceAsync(std::string deviceId);
    engine::Task<SessionPtr> RefreshStored(SessionPtr stored);

    std::optional<SessionVariables> sessionVariables_;
    std::string appVersion_;
    ILogger& logger_;
    IBackendClient& client_;
    IAuthProvider& authProvider_;
    KitStore& store_;
    const IDeviceInfo& device_;
};

}  // namespace game::gamekit

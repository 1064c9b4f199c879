#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/backend/AuthHandler.h"
#include "persistence/backend/CloudStorageHandler.h"
#include "persistence/backend/RpcHandler.h"
#include "persistence/backend/SessionHandler.h"
#include "persistence/backend/UserHandler.h"

// The kit's services as the container hands them out: each is its core class under the
// interface the game asks for.
namespace game::gamekit {

class IAuthService : public virtual IAuthHandler {};
class ISessionService : public virtual ISessionHandler {};
class IRpcService : public virtual IRpcHandler {};

class AuthService final : public AuthHandler, public IAuthService {
public:
    using Deps =
        engine::Deps<std::string, IBackendClient, ILogger, IAuthProvider, KitStore, IDeviceInfo>;
    using AuthHandler::AuthHandler;
};

class SessionService final : public SessionHandler,
                             public ISessionService,
                             public engine::IDisposable {
public:
    using Deps = engine::Deps<engine::CancellationTokenSource, IAuthService, IBackendClient,
                              ILogger, KitStore, IDeviceInfo, KitSettings>;
    using SessionHandler::SessionHandler;
    void Dispose() override { SessionHandler::Dispose(); }
};

class AccountLinkingService final : public AccountLinkingHandler {
public:
    using Deps = engine::Deps<ILogger, IBackendClient, IAuthProvider, ISessionHandler, KitStore>;
    using AccountLinkingHandler::AccountLinkingHandler;
};

class CloudStorageService final : public CloudStorageHandler, public engine::IDisposable {
public:
    using Deps = engine::Deps<ISessionHandler, IBackendClient>;
    using CloudStorageHandler::CloudStorageHandler;
    void Dispose() override { CloudStorageHandler::Dispose(); }
};

class RpcService final : public RpcHandler, public IRpcService {
public:
    using Deps = engine::Deps<ILogger, IBackendClient, ISessionHandler, engine::CancellationToken>;
    using RpcHandler::RpcHandler;
};

// Follows the session handler it was given from the container's initialize step on.
class UserService final : public UserHandler,
                          public engine::IInitializable,
                          public engine::IDisposable {
public:
    using Deps = engine::Deps<ILogger, IRpcHandler, ISessionHandler, KitSettings>;
    UserService(ILogger& logger, IRpcHandler& rpcHandler, ISessionHandler& sessionHandler,
                KitSettings settings)
        : UserHandler(logger, rpcHandler, sessionHandler, settings),
          sessionHandler_(sessionHandler) {}

    void Initialize() override {
        subscription_ =
            sessionHandler_.OnSessionChange().Subscribe([this] { UpdateSessionVariables(); });
    }
    void Dispose() override {
        if (subscription_) {
            sessionHandler_.OnSessionChange().Unsubscribe(*subscription_);
            subscription_.reset();
        }
    }

private:
    ISessionHandler& sessionHandler_;
    std::optional<engine::SubscriptionId> subscription_;
};

}  // namespace game::gamekit

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/RouteModule.h"
#include "server/ServerClock.h"
#include "server/backend/BackendService.h"

namespace localserver {

struct GameBackendOptions {
    // The SQLite file; empty: "backend/backend.sqlite" in the server's data folder, or memory
    // when the server has none.
    std::filesystem::path databaseFile;
    // Unset values are read from the data folder ("backend/server_key",
    // "backend/google_secret", "backend/store_public_key") when the routes are first
    // registered.
    std::optional<std::string> serverKey;
    std::optional<std::string> googleSecret;
    std::int64_t sessionLifetimeSeconds = 3600;
    std::int64_t refreshLifetimeSeconds = 7 * 24 * 3600;
    // The key the device store's receipts are checked with.
    std::optional<std::string> storePublicKey = std::nullopt;
};

// The game backend's REST routes under /v2: authentication, session refresh and logout,
// account and links, storage objects and remote procedures. Clients that cannot send PUT
// may POST with "X-HTTP-Method-Override: PUT". Unknown /v2 paths answer 404 with code 5.
class GameBackendRoutes final : public IRouteModule {
public:
    static constexpr const char* kAuthenticateDeviceRoute = "backend.authenticate.device";
    static constexpr const char* kAuthenticateGoogleRoute = "backend.authenticate.google";
    static constexpr const char* kRefreshRoute = "backend.session.refresh";
    static constexpr const char* kLogoutRoute = "backend.session.logout";
    static constexpr const char* kGetAccountRoute = "backend.account.get";
    static constexpr const char* kUpdateAccountRoute = "backend.account.update";
    static constexpr const char* kLinkRoute = "backend.account.link";
    static constexpr const char* kUnlinkRoute = "backend.account.unlink";
    static constexpr const char* kStorageReadRoute = "backend.storage.read";
    static constexpr const char* kStorageWriteRoute = "backend.storage.write";
    static constexpr const char* kStorageDeleteRoute = "backend.storage.delete";
    static constexpr const char* kRpcRoute = "backend.rpc";

    GameBackendRoutes(ServerClock& clock, GameBackendOptions options = {});
    ~GameBackendRoutes() override;

    void Register(RouteRegistry& routes, const ServerContext& context) override;

    // Valid once the routes were registered (the server started).
    backend::BackendService& Service();
    // For a runner whose device store (and so its key) exists only once the server runs;
    // also before the routes are registered, and with the backend out of service.
    void SetStorePublicKey(std::string key);

private:
    bool OpenService(const ServerContext& context);
    void ConfigureService(const std::filesystem::path& folder);
    void RegisterRoutes(RouteRegistry& routes);
    static void RegisterOutage(RouteRegistry& routes);

    ServerClock& clock_;
    GameBackendOptions options_;
    std::unique_ptr<backend::BackendService> service_;
};

}  // namespace localserver

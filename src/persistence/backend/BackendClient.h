#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/IHttpClient.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/ServerRecord.h"

namespace game::gamekit {

// The backend client over the REST form of the API (JSON bodies under /v2). Authentication
// and refresh present the server key, everything else the session's bearer token. Error
// answers become API errors with the HTTP status and the server's code and message.
class BackendClient final : public IBackendClient {
public:
    BackendClient(engine::IHttpClient& http, ServerConfigRecord server,
                  std::chrono::milliseconds timeout = std::chrono::seconds(15));

    engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string deviceId,
                                                     std::optional<std::string> username,
                                                     bool create, SessionVariables vars) override;
    engine::Task<SessionPtr> AuthenticateGoogleAsync(std::string token,
                                                     std::optional<std::string> username,
                                                     bool create, SessionVariables vars) override;
    engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session,
                                                 SessionVariables vars) override;
    engine::Task<void> SessionLogoutAsync(SessionPtr session) override;

    engine::Task<ApiAccount> GetAccountAsync(SessionPtr session,
                                             engine::CancellationToken cancellation = {}) override;
    engine::Task<void> UpdateAccountAsync(SessionPtr session, std::string username,
                                          std::string displayName) override;
    engine::Task<void> LinkDeviceAsync(SessionPtr session, std::string deviceId) override;
    engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string deviceId) override;
    engine::Task<void> LinkGoogleAsync(SessionPtr session, std::string token) override;
    engine::Task<void> UnlinkGoogleAsync(SessionPtr session, std::string token) override;

    engine::Task<StorageObjectAcks> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<WriteStorageObject> objects) override;
    engine::Task<std::vector<ApiStorageObject>> ReadStorageObjectsAsync(
        SessionPtr session, std::vector<StorageObjectId> ids) override;
    engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session,
                                                 std::vector<StorageObjectId> ids) override;

    engine::Task<std::string> RpcAsync(SessionPtr session, std::string id,
                                       std::optional<std::string> payload,
                                       engine::CancellationToken cancellation = {}) override;

private:
    enum class Method { Get, Post, Put };
    using Query = std::vector<std::pair<std::string, std::string>>;

    struct Call {
        Method method = Method::Post;
        std::string path;
        std::string authorization;
        std::optional<std::string> body;
        Query query;
    };

    static Call MakeCall(Method method, std::string path, std::string authorization,
                         std::optional<std::string> body, Query query = {});
    engine::Task<nlohmann::json> Send(Call call, engine::CancellationToken cancellation = {});
    // Coroutines that send a prepared call and read its answer. The public calls prepare
    // their bodies outside any coroutine: braced JSON lists inside one trip up the compiler.
    engine::Task<void> SendOnly(Call call);
    engine::Task<SessionPtr> ReadSession(Call call);
    engine::Task<ApiAccount> ReadAccount(Call call, engine::CancellationToken cancellation);
    engine::Task<StorageObjectAcks> ReadAcks(Call call);
    engine::Task<std::vector<ApiStorageObject>> ReadObjects(Call call);
    engine::Task<std::string> ReadRpcPayload(Call call, engine::CancellationToken cancellation);
    engine::Task<void> PostIdentity(SessionPtr session, const std::string& path, const char* member,
                                    std::string value);
    std::string ServerKeyAuthorization() const;
    static std::string BearerAuthorization(const SessionPtr& session);

    engine::IHttpClient& http_;
    ServerConfigRecord server_;
    std::chrono::milliseconds timeout_;
};

}  // namespace game::gamekit

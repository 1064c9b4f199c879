#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/ApiTypes.h"
#include "persistence/backend/Session.h"

namespace game::gamekit {

// The backend server's client: one awaitable call per operation the kit uses. A failed
// call throws KitException (an API error carries the HTTP status); a cancelled one
// OperationCanceledError. Calls that need a session fail without a request when given none.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string deviceId,
                                                             std::optional<std::string> username,
                                                             bool create,
                                                             SessionVariables vars) = 0;
    virtual engine::Task<SessionPtr> AuthenticateGoogleAsync(std::string token,
                                                             std::optional<std::string> username,
                                                             bool create,
                                                             SessionVariables vars) = 0;
    virtual engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session,
                                                         SessionVariables vars) = 0;
    virtual engine::Task<void> SessionLogoutAsync(SessionPtr session) = 0;

    virtual engine::Task<ApiAccount> GetAccountAsync(
        SessionPtr session, engine::CancellationToken cancellation = {}) = 0;
    virtual engine::Task<void> UpdateAccountAsync(SessionPtr session, std::string username,
                                                  std::string displayName) = 0;
    virtual engine::Task<void> LinkDeviceAsync(SessionPtr session, std::string deviceId) = 0;
    virtual engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string deviceId) = 0;
    virtual engine::Task<void> LinkGoogleAsync(SessionPtr session, std::string token) = 0;
    virtual engine::Task<void> UnlinkGoogleAsync(SessionPtr session, std::string token) = 0;

    virtual engine::Task<StorageObjectAcks> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<WriteStorageObject> objects) = 0;
    virtual engine::Task<std::vector<ApiStorageObject>> ReadStorageObjectsAsync(
        SessionPtr session, std::vector<StorageObjectId> ids) = 0;
    virtual engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session,
                                                         std::vector<StorageObjectId> ids) = 0;

    // The answer's payload text ("" when it has none).
    virtual engine::Task<std::string> RpcAsync(SessionPtr session, std::string id,
                                               std::optional<std::string> payload,
                                               engine::CancellationToken cancellation = {}) = 0;
};

}  // namespace game::gamekit

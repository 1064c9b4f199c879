#pragma once

#include "engine/tasks/Task.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/IRpcHandler.h"
#include "persistence/backend/ISessionHandler.h"
#include "persistence/backend/KitSettings.h"
#include "persistence/backend/UserMetadata.h"

namespace game::gamekit {

class IUserService {
public:
    virtual ~IUserService() = default;
    virtual UserMetadata GetMetadata() = 0;
};

// Keeps the user's metadata record on the backend: after each restore it sends the
// session's variables, carrying over the override flag read from the account. A restore
// made to repair a failing call starts one more update only up to the kit's bound of such
// restores in a row, so a procedure that keeps failing cannot restart itself forever.
class UserHandler : public virtual IUserService {
public:
    static constexpr const char* kUpdateMetadataRpc = "gamekit_client_user_update_metadata_rpc";

    UserHandler(ILogger& logger, IRpcHandler& rpcHandler, ISessionHandler& sessionHandler,
                KitSettings settings);

    UserMetadata GetMetadata() override;
    engine::Task<void> UpdateMetadata(UserMetadata request);
    // Starts the update and returns at once.
    void UpdateSessionVariables();

private:
    ILogger& logger_;
    ISessionHandler& sessionHandler_;
    IRpcHandler& rpcHandler_;
    KitSettings settings_;
    int repairRestoresInARow_ = 0;
};

}  // namespace game::gamekit

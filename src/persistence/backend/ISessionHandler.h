#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/ApiTypes.h"
#include "persistence/backend/Response.h"
#include "persistence/backend/Session.h"

namespace game::gamekit {

// Who asked for a restore: the start-up flow's first attempt (which may ask the player to
// sign in), one of its retries, or the repair step of a failing remote procedure call.
enum class RestoreReason { StartUp, Retry, RpcRepair };

class ISessionHandler {
public:
    virtual ~ISessionHandler() = default;

    virtual engine::Task<Response<>> Logout() = 0;
    virtual engine::Task<Response<>> RefreshAccount() = 0;
    virtual engine::Task<Response<>> RestoreSession(RestoreReason reason) = 0;
    // Restores with pauses between attempts, up to the kit's bound, then goes on without a
    // session.
    virtual engine::Task<void> AttemptRestoreSession() = 0;

    virtual bool Initialized() const = 0;
    virtual const SessionPtr& Session() const = 0;
    virtual const std::optional<ApiAccount>& Account() const = 0;
    // The reason of the restore that raised the latest OnSessionChange.
    virtual RestoreReason LastRestoreReason() const = 0;
    virtual engine::Event<>& OnSessionChange() = 0;
    virtual engine::Event<>& OnInitialized() = 0;
};

}  // namespace game::gamekit

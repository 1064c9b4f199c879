#pragma once

#include <optional>

#include "engine/tasks/Cancellation.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/IRpcHandler.h"
#include "persistence/backend/ISessionHandler.h"
#include "persistence/backend/RpcExecutor.h"

namespace game::gamekit {

// Remote procedure calls with the current session at each attempt; the repair step between
// the two attempts is a session restore that never asks the player to sign in.
class RpcHandler : public virtual IRpcHandler {
public:
    RpcHandler(ILogger& logger, IBackendClient& client, ISessionHandler& sessionHandler,
               engine::CancellationToken cancellationToken);

    using IRpcHandler::SendRequest;
    engine::Task<Response<>> SendRequest(std::string endpoint,
                                         std::optional<nlohmann::json> payload) override;
    engine::Task<Response<>> SendReadingRequest(std::string endpoint,
                                                std::optional<nlohmann::json> payload,
                                                AnswerReader read) override;

private:
    engine::Task<std::string> RpcAsync(std::string endpoint, std::optional<nlohmann::json> payload);
    // The call's response; none when the handler's token was cancelled before it was read.
    engine::Task<std::optional<Response<>>> Request(std::string endpoint,
                                                    std::optional<nlohmann::json> payload,
                                                    AnswerReader read);
    void LogError(const std::string& endpoint, const std::optional<nlohmann::json>& payload,
                  const KitError& exception);

    ILogger& logger_;
    IBackendClient& client_;
    RpcExecutor rpcExecutor_;
    ISessionHandler& sessionHandler_;
    engine::CancellationToken cancellationToken_;
};

}  // namespace game::gamekit

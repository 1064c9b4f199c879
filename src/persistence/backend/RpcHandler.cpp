#include "persistence/backend/RpcHandler.h"

#include "engine/tasks/Settled.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace game::gamekit {

RpcHandler::RpcHandler(ILogger& logger, IBackendClient& client, ISessionHandler& sessionHandler,
                       engine::CancellationToken cancellationToken)
    : logger_(logger),
      client_(client),
      rpcExecutor_(
          [&sessionHandler] { return sessionHandler.RestoreSession(RestoreReason::RpcRepair); },
          logger),
      sessionHandler_(sessionHandler),
      cancellationToken_(std::move(cancellationToken)) {}

engine::Task<std::string> RpcHandler::RpcAsync(std::string endpoint,
                                               std::optional<nlohmann::json> payload) {
    std::optional<std::string> text;
    if (payload) {
        text = payload->dump();
    }
    return client_.RpcAsync(sessionHandler_.Session(), std::move(endpoint), std::move(text),
                            cancellationToken_);
}

engine::Task<Response<>> RpcHandler::SendRequest(std::string endpoint,
                                                 std::optional<nlohmann::json> payload) {
    return SendReadingRequest(std::move(endpoint), std::move(payload), nullptr);
}

// A cancellation ends the call as cancelled, read from the request's outcome and not thrown.
engine::Task<Response<>> RpcHandler::SendReadingRequest(std::string endpoint,
                                                        std::optional<nlohmann::json> payload,
                                                        AnswerReader read) {
    engine::TaskCompletionSource<Response<>> outcome;
    engine::WhenSettled(Request(std::move(endpoint), std::move(payload), std::move(read)),
                        [outcome](const engine::Task<std::optional<Response<>>>& done) mutable {
                            if (!done.IsCompleted()) {
                                outcome.TrySetException(done.Exception());
                            } else if (std::optional<Response<>> response = done.Result()) {
                                outcome.TrySetResult(std::move(*response));
                            } else {
                                outcome.TrySetCancelled();
                            }
                        });
    return outcome.GetTask();
}

engine::Task<std::optional<Response<>>> RpcHandler::Request(std::string endpoint,
                                                            std::optional<nlohmann::json> payload,
                                                            AnswerReader read) {
    std::optional<KitError> error;
    try {
        // Kept in this frame: a temporary handed to the awaited coroutine was freed too early.
        const RpcExecutor::Attempt<std::string> attempt = [this, endpoint, payload] {
            return RpcAsync(endpoint, payload);
        };
        const Response<std::string> result = co_await rpcExecutor_.Execute<std::string>(attempt);
        if (cancellationToken_.IsCancellationRequested()) {
            co_return std::nullopt;
        }
        if (result.Failed()) {
            error = *result.Exception();
        } else {
            if (read) {
                read(result.Payload());
            }
            co_return Response<>();
        }
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    LogError(endpoint, payload, *error);
    co_return Response<>(std::move(*error));
}

void RpcHandler::LogError(const std::string& endpoint, const std::optional<nlohmann::json>& payload,
                          const KitError& exception) {
    std::string text = "RPC Failed (" + endpoint + ")";
    if (payload) {
        text += ", payload:\n" + payload->dump();
    }
    text += "\nException:\n" + exception.FullDescription();
    logger_.Error(text);
}

}  // namespace game::gamekit

#pragma once

#include <functional>
#include <utility>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/Response.h"

namespace game::gamekit {

// The retry policy of remote procedure calls: one attempt; when it fails, one repair step
// (a session restore) and, when that succeeds, one more attempt. Nothing more.
class RpcExecutor {
public:
    using RetryTask = std::function<engine::Task<Response<>>()>;
    template <typename T>
    using Attempt = std::function<engine::Task<T>()>;

    RpcExecutor(RetryTask retryTask, ILogger& logger)
        : retryTask_(std::move(retryTask)), logger_(logger) {}

    template <typename T>
    engine::Task<Response<T>> Execute(Attempt<T> task) {
        Response<T> first = co_await Send<T>(task);
        if (!first.Failed()) {
            co_return first;
        }
        const Response<> repaired = co_await retryTask_();
        if (repaired.Failed()) {
            co_return Response<T>(GetRetryException(first, repaired));
        }
        co_return co_await Send<T>(task);
    }

    // One attempt; any error (a cancellation included) is logged and returned.
    template <typename T>
    engine::Task<Response<T>> Send(Attempt<T> task) {
        std::optional<KitError> error;
        try {
            co_return Response<T>(co_await task());
        } catch (...) {
            error = KitError::FromCurrentException();
        }
        logger_.Error(error->FullDescription());
        co_return Response<T>(std::move(*error));
    }

    template <typename T>
    KitError GetRetryException(const Response<T>& response, const Response<>& retryTaskResponse) {
        const std::string text = "[Retry task exception] \n " +
                                 retryTaskResponse.Exception()->FullDescription() + " \n" +
                                 "[Task exception] \n " + response.Exception()->FullDescription();
        logger_.Error(text);
        return KitError::Failure(text);
    }

private:
    RetryTask retryTask_;
    ILogger& logger_;
};

}  // namespace game::gamekit

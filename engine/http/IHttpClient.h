#pragma once

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

// Sends HTTP requests off the main thread and finishes their tasks on the main loop.
// Transport failures are responses with an error; a cancelled request's task is cancelled.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Task<HttpResponse> Send(HttpRequest request,
                                    CancellationToken cancellation = CancellationToken::None()) = 0;
    // Waits on the calling thread, at most about the request's time-out. For the few places
    // that cannot await.
    virtual HttpResponse SendBlocking(const HttpRequest& request) = 0;
    // Cancels the tasks of every request not yet finished and aborts their transfers.
    virtual void CancelAll() = 0;
};

}  // namespace engine

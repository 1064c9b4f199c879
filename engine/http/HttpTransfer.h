#pragma once

#include <cstdint>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/http/TransferSupervisor.h"

namespace engine {

// Checks the request and, when it may be sent, sends it on the calling thread and waits
// for the answer, at most about the request's time-out. The id must be claimed with the
// supervisor; it is released on return. Logs nothing: it may run off the main thread.
HttpResponse PerformTransfer(const HttpRequest& request, TransferSupervisor& supervisor,
                             std::uint64_t id);

}  // namespace engine

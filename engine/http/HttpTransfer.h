#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/http/TransferSupervisor.h"

namespace engine {

struct HttpUrl;

// The open connections of one transfer thread, one per host, reused by its transfers until
// this is destroyed (which closes them). Used by one thread at a time.
class HttpConnections {
public:
    HttpConnections();
    ~HttpConnections();
    HttpConnections(const HttpConnections&) = delete;
    HttpConnections& operator=(const HttpConnections&) = delete;

    httplib::Client& For(const HttpUrl& url);

private:
    std::map<std::string, std::unique_ptr<httplib::Client>> clients_;
};

// Checks the request and, when it may be sent, sends it on the calling thread and waits
// for the answer, at most about the request's time-out. The id must be claimed with the
// supervisor; it is released on return. Logs nothing: it may run off the main thread.
HttpResponse PerformTransfer(const HttpRequest& request, TransferSupervisor& supervisor,
                             std::uint64_t id, HttpConnections& connections);

}  // namespace engine

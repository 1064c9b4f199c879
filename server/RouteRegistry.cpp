/*
 * Puts a module's handlers on the HTTP server, each inside a wrapper that runs for every request
 * to the route. The wrapper logs the request, takes the route's scripted fault, sits out its delay
 * or hold, and then either answers with the scripted status or runs the handler.
 */
#include "server/RouteRegistry.h"

#include <httplib.h>

#include "server/RequestLog.h"
#include "server/ServerScript.h"

namespace localserver {

void RouteRegistry::Get(const std::string& routeId, const std::string& pattern,
                        RouteHandler handler) {
    server_.Get(pattern, Wrap(routeId, std::move(handler)));
}

void RouteRegistry::Post(const std::string& routeId, const std::string& pattern,
                         RouteHandler handler) {
    server_.Post(pattern, Wrap(routeId, std::move(handler)));
}

void RouteRegistry::Put(const std::string& routeId, const std::string& pattern,
                        RouteHandler handler) {
    server_.Put(pattern, Wrap(routeId, std::move(handler)));
}

// The closure owns the id and the handler but refers to the script and the log, so both must
// outlive the server's routes.
RouteHandler RouteRegistry::Wrap(const std::string& routeId, RouteHandler handler) {
    // The registry itself lives only while routes are added.
    return [&script = script_, &log = log_, routeId, handler = std::move(handler)](
               const httplib::Request& request, httplib::Response& response) {
        if (log.Enabled()) {
            log.Add({routeId,
                     request.method,
                     request.path,
                     {request.params.begin(), request.params.end()},
                     request.body,
                     request.has_header("Authorization")});
        }
        // Taken once and kept for the whole request, since each take may use up one of the fault's
        // counted times.
        const auto fault = script.TakeFault(routeId);
        if (fault) {
            script.WaitOut(*fault);
        }
        // With a scripted status the handler never runs, so the route changes no state.
        if (fault && fault->status) {
            response.status = *fault->status;
            response.set_content(fault->body.value_or(R"({"error":"scripted failure"})"),
                                 "application/json");
            return;
        }
        handler(request, response);
        // Here the handler has run for real and its status stands; just the body is swapped.
        if (fault && fault->body) {
            response.set_content(*fault->body, "application/json");
        }
    };
}

}  // namespace localserver

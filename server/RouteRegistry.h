#pragma once

#include <functional>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace localserver {

class RequestLog;
class ServerScript;

using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Adds a module's routes to the server. Each route has an id that tests use to script
// faults and to count requests; the pattern is a regular expression over the path.
class RouteRegistry {
public:
    RouteRegistry(httplib::Server& server, ServerScript& script, RequestLog& log)
        : server_(server), script_(script), log_(log) {}

    void Get(const std::string& routeId, const std::string& pattern, RouteHandler handler);
    void Post(const std::string& routeId, const std::string& pattern, RouteHandler handler);
    void Put(const std::string& routeId, const std::string& pattern, RouteHandler handler);

private:
    RouteHandler Wrap(const std::string& routeId, RouteHandler handler);

    httplib::Server& server_;
    ServerScript& script_;
    RequestLog& log_;
};

}  // namespace localserver

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The logger the backend server's client library writes to: composite format texts whose
// "{0}", "{1}", ... take the arguments in order.
class IBackendClientLogger {
public:
    virtual ~IBackendClientLogger() = default;
    virtual void DebugFormat(std::string_view format, const std::vector<std::string>& args) = 0;
    virtual void ErrorFormat(std::string_view format, const std::vector<std::string>& args) = 0;
    virtual void InfoFormat(std::string_view format, const std::vector<std::string>& args) = 0;
    virtual void WarnFormat(std::string_view format, const std::vector<std::string>& args) = 0;
};

}  // namespace game

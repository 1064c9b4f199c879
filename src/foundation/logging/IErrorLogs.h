#pragma once

#include <string>

namespace game {

class IErrorLogs {
public:
    virtual ~IErrorLogs() = default;
    // Every error gathered so far, or "No errors".
    virtual std::string GetErrors() const = 0;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// The texts the crash-reporting service attaches to every crash report.
class ICrashReportMetadata {
public:
    virtual ~ICrashReportMetadata() = default;
    virtual void SetCustomMetadata(const std::string& key, const std::string& value) = 0;
    // Empty when the key was never set.
    virtual std::string GetCustomMetadata(const std::string& key) const = 0;
};

}  // namespace game

#pragma once

#include <map>
#include <string>

#include "platform/ICrashReportMetadata.h"

namespace game {

// Crash reports on this machine are the runner's fatal error line: it carries the metadata.
class LocalCrashReportMetadata final : public ICrashReportMetadata {
public:
    void SetCustomMetadata(const std::string& key, const std::string& value) override {
        metadata_[key] = value;
    }
    std::string GetCustomMetadata(const std::string& key) const override;
    // "key=value" pairs in key order, separated by ", "; empty when nothing is set.
    std::string Describe() const;

private:
    std::map<std::string, std::string> metadata_;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/di/Declarations.h"
#include "foundation/logging/IErrorLogs.h"

namespace game {

// Gathers every error entry of the engine log from construction until disposal, so the debug
// tools can copy them as one text.
class ErrorLogs : public IErrorLogs, public engine::IDisposable {
public:
    using Contracts = engine::Contracts<IErrorLogs, engine::IDisposable>;

    ErrorLogs();
    ~ErrorLogs() override;
    ErrorLogs(const ErrorLogs&) = delete;
    ErrorLogs& operator=(const ErrorLogs&) = delete;

    std::string GetErrors() const override;
    void Dispose() override;

    // One engine log entry; only errors are kept, each followed by "\nStacktrace: " and the
    // first 150 characters of its stack trace.
    void OnLogEntry(engine::LogLevel level, std::string_view text, std::string_view stackTrace);

private:
    static constexpr std::size_t kStackTraceLength = 150;
    std::string errors_;
    int observer_ = 0;
};

}  // namespace game

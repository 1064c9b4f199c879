#pragma once

#include "engine/di/Declarations.h"
#include "persistence/backend/ILogger.h"
#include "persistence/starter/IBackendClientLogger.h"

namespace game {

// The log sink of the backend kit and the backend client library: lines go to the engine
// log with credentials scrubbed, and every error is also reported as an exception. In format
// texts "{n}" takes args[n] and "{{" and "}}" stand for braces; a placeholder without an
// argument stays as written.
class VantrelLogger final : public gamekit::ILogger, public IBackendClientLogger {
public:
    using Contracts = engine::Contracts<gamekit::ILogger, IBackendClientLogger>;

    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;

    void DebugFormat(std::string_view format, const std::vector<std::string>& args) override;
    void ErrorFormat(std::string_view format, const std::vector<std::string>& args) override;
    void InfoFormat(std::string_view format, const std::vector<std::string>& args) override;
    void WarnFormat(std::string_view format, const std::vector<std::string>& args) override;

private:
    gamekit::EngineKitLogger engineLog_;
};

}  // namespace game

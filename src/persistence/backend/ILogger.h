#pragma once

#include <string_view>

namespace game::gamekit {

// Where the kit writes what it reports. The composition binds the game's implementation.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

// Writes into the engine log, with credentials scrubbed from every line.
class EngineKitLogger final : public ILogger {
public:
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
};

}  // namespace game::gamekit

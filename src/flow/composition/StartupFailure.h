#pragma once

#include <string>

namespace game {

// Where a start-up step that cannot go on says so: the reason is logged and the run ends
// (the app exits with an error) instead of waiting for ever behind the loading screen.
class IStartupFailure {
public:
    virtual ~IStartupFailure() = default;
    virtual void Report(const std::string& reason) = 0;
};

// Keeps the first reason reported; the run's owner looks at it after each frame.
class StartupFailure final : public IStartupFailure {
public:
    void Report(const std::string& reason) override;

    bool Failed() const { return !reason_.empty(); }
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

}  // namespace game

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/playback/InputScript.h"

namespace game {
class GameSession;
}

namespace bench {

// The shipped game from a fresh hub save, offline, stepped frame by frame in this process,
// with an input script fed after each frame. The save folder goes with it.
class SteppedHub {
public:
    static constexpr float kFrame = 1.0F / 60.0F;

    explicit SteppedHub(const std::string& script = {},
                        const std::vector<std::string>& campCompleted = {});
    ~SteppedHub();
    SteppedHub(const SteppedHub&) = delete;
    SteppedHub& operator=(const SteppedHub&) = delete;

    game::GameSession& Session() { return *session_; }
    bool InHub();
    // Steps until the hub plays, at most the boot's frames; whether it does.
    bool StepIntoHub();
    void Step(long long frames);

private:
    std::filesystem::path save_;
    engine::InputScript input_;
    std::unique_ptr<game::GameSession> session_;
    engine::ScopedSubscription afterFrame_;
};

}  // namespace bench

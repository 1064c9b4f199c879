#pragma once

#include <chrono>

namespace engine {
class HttpClient;
}

namespace game {

class IState;

// How long the start-up's cloud steps (the SDK, the backend session, the account's records, the
// legacy cloud) may take together. Once it is spent every request still to come fails at once,
// so a slow or silent backend costs at most this before the game plays offline; it syncs later
// as after any failed connection.
inline constexpr std::chrono::seconds kStartupBudget{10};

// Holds the game's requests to the budget from its construction (before the SDK's first
// request) until the level loads, and again from each reboot's boot state; requests after that
// take their own time-outs.
class StartupBudget {
public:
    StartupBudget(engine::HttpClient& http, std::chrono::milliseconds budget);

    void OnStateEntered(const IState& state);

private:
    void Begin();

    engine::HttpClient& http_;
    std::chrono::milliseconds budget_;
    bool running_ = false;
};

}  // namespace game

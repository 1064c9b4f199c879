#pragma once

#include <memory>
#include <string>

#include "app/ashcamp/AdsTrace.h"
#include "app/ashcamp/BossTrace.h"
#include "app/ashcamp/CommandLine.h"
#include "app/ashcamp/DriveTrace.h"
#include "app/ashcamp/NestsMapTrace.h"
#include "app/ashcamp/NpcSequenceTrace.h"
#include "app/ashcamp/PlayTrace.h"
#include "app/ashcamp/ScavengersTrace.h"
#include "app/ashcamp/TradeTrace.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/playback/InputScript.h"
#include "flow/composition/GameSession.h"
#include "server/LocalServer.h"

namespace localserver {
class GameBackendRoutes;
}

namespace ashcamp {

// The game's process: the local stand-in server on a free loopback port, one game session
// pointed at it, and the frames, stepped or in real time.
class GameRunner {
public:
    static constexpr float kFixedFrame = 1.0F / 60.0F;

    explicit GameRunner(CommandLine commandLine);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The process's exit code.
    int Run();

private:
    bool StartServer();
    void RunSteppedFrames(int frames);
    void RunRealTime();
    void PrintSummary();
    // Prints what happened in the fight; feeds the script's steps of the frame just run, with
    // each tap's point or missing element, and prints the direction the input service read in
    // it, when it changed.
    void AfterFrame();
    // Whenever the player starts or stops harvesting: what, and where the player stands.
    void PrintHarvesting();

    CommandLine commandLine_;
    std::string appToken_;
    // The backend's server key and the secret of the Google sign-in stand-in, likewise.
    std::string backendKey_;
    std::string playGamesSecret_;
    localserver::LocalServer server_;
    localserver::GameBackendRoutes* backendRoutes_ = nullptr;
    std::unique_ptr<game::GameSession> session_;
    engine::InputScript inputScript_;
    PlayTrace playTrace_;
    DriveTrace driveTrace_;
    BossTrace bossTrace_;
    TradeTrace tradeTrace_;
    ScavengersTrace scavengersTrace_;
    NpcSequenceTrace npcSequenceTrace_;
    NestsMapTrace nestsMapTrace_;
    AdsTrace adsTrace_;
    engine::ScopedSubscription inputDirection_;
    bool listeningToInput_ = false;
    const void* printedTarget_ = nullptr;
    engine::Vector2 printedDirection_;
};

}  // namespace ashcamp

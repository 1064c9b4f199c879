/*
 * Runs the game from start to exit code: it loads the input script, starts the local server,
 * builds a session with the server's address and keys, runs the frames, then saves and prints a
 * summary. Both ways of running frames raise the loop's EndOfFrame, where AfterFrame prints the
 * traces and then feeds the script. The keys are made in the constructor and handed to server and
 * session alike, so the two agree. The server has to be up before the session is built, and it is
 * stopped after the session is gone.
 */
#include "app/ashcamp/GameRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/core/CpuTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/RealTimeDriver.h"
#include "engine/math/Guid.h"
#include "engine/time/CrashReportHandler.h"
#include "flow/composition/ShippedGameConfig.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/legacy/PlayfabRoutes.h"
#include "server/maker/MakerConfigRoutes.h"
#include "ui/input/IInputService.h"

namespace ashcamp {

namespace {

// The game id the local stand-in serves; its app token is made anew for each run, as both
// sides live in this process.
constexpr const char* kGameId = game::kShippedGameId;
// Names the configuration document served and is also the version the device reports, so the two
// match.
constexpr const char* kAppVersion = game::kShippedAppVersion;

// A signal handler may write this type. The handler does no more than set it; the check at each
// frame's end in RunRealTime acts on it.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// The same facts in each run, so a save folder used again meets the same device identifier.
game::DeviceFacts HeadlessDevice() {
    game::DeviceFacts device;
    device.model = "Headless";
    device.operatingSystem = "Linux";
    device.uniqueIdentifier = "headless-device";
    device.appVersion = kAppVersion;
    device.bundleId = "com.ashcamp.game";
    return device;
}

}  // namespace

// server_ is built from the member commandLine_, not from the parameter, which has been moved from
// by then. That relies on commandLine_ being declared before server_ in the class.
GameRunner::GameRunner(CommandLine commandLine)
    : commandLine_(std::move(commandLine)),
      appToken_(engine::Guid::NewGuid().ToString()),
      backendKey_(engine::Guid::NewGuid().ToString()),
      playGamesSecret_(engine::Guid::NewGuid().ToString()),
      server_({.dataFolder = commandLine_.saveFolder}) {}

// Takes things down in the reverse order of use: first the subscription to the session's input
// service, then the session, last the server.
GameRunner::~GameRunner() {
    inputDirection_.Reset();
    // The process ends with the session: its disposals and its objects' callbacks still run,
    // its parsed data and its destroyed objects' memory are left to the exit.
    if (session_) {
        session_->Host().Registry().KeepLoadedUntilExit();
        session_->World().LeaveDestroyedToExit();
    }
    // The server is still running here, so whatever the session does while closing can reach it.
    session_.reset();
    server_.Stop();
}

bool GameRunner::StartServer() {
    // Moved before the backend routes are given this clock and before the first request can come
    // in.
    server_.Clock().Advance(commandLine_.clockOffset);
    auto& maker = server_.AddModule<localserver::MakerConfigRoutes>();
    maker.SetAppToken(appToken_);
    // A configuration document kept in the save folder, as the maker's server keeps its files,
    // is served in place of the shipped one: a run can be given remote values that way.
    const std::filesystem::path kept =
        commandLine_.saveFolder / "maker" /
        (std::string("GameConfig_") + kGameId + "_" + kAppVersion + ".json");
    // With a kept file no document is set here. The file's folder lies under the save folder,
    // which the server was given as its data folder.
    if (!std::filesystem::exists(kept)) {
        maker.SetDocument(kGameId, kAppVersion,
                          game::ShippedGameConfigDocument(commandLine_.dataFolder));
    }
    for (auto& [name, bytes] : game::ShippedPromoIcons(commandLine_.dataFolder)) {
        maker.SetPromoFile(name, std::move(bytes));
    }
    localserver::GameBackendOptions backend;
    backend.serverKey = backendKey_;
    backend.googleSecret = playGamesSecret_;
    // The pointer is kept because the store's public key does not exist yet; Run hands it over
    // once the session has made it. The server owns the module.
    backendRoutes_ =
        &server_.AddModule<localserver::GameBackendRoutes>(server_.Clock(), std::move(backend));
    server_.AddModule<localserver::PlayfabRoutes>();
    // Port 0 lets the system pick a free one, so runs side by side do not collide. Run reads the
    // chosen port back through Port() and BaseUrl().
    return server_.Start(0);
}

// Returns 0 after a run that was saved, 1 when the server did not start or the game cannot start,
// and 2 when the input script does not read.
int GameRunner::Run() {
    // An uncaught error that ends the process is logged first; boot switches this off again
    // once the game quits.
    engine::CrashReportHandler::SetCaptureExceptions(true);
    // Read before the server starts, so a script with a mistake ends the run before a port is
    // opened or a session touches the save folder.
    if (!commandLine_.inputScript.empty()) {
        inputScript_ = engine::InputScript::Load(commandLine_.inputScript);
        if (!inputScript_.Error().empty()) {
            std::fprintf(stderr, "ashcamp: the input script does not read: %s\n",
                         inputScript_.Error().c_str());
            return 2;
        }
    }
    // The headless device stands in for a phone: touches only. A mouse left present would hover
    // at the screen's corner and hit-test every canvas each frame for nothing.
    engine::Input::SetMousePresent(false);
    if (!StartServer()) {
        std::fprintf(stderr, "ashcamp: the local server did not start\n");
        return 1;
    }
    // The token, key and secret repeat what StartServer gave the server's modules; a value changed
    // on one side alone would make the two disagree.
    game::PlatformOptions options;
    options.dataFolder = commandLine_.dataFolder;
    options.saveFolder = commandLine_.saveFolder;
    options.vantrelEndpoint = server_.BaseUrl();
    options.gameId = kGameId;
    options.appToken = appToken_;
    options.device = HeadlessDevice();
    game::gamekit::ServerConfigRecord backend;
    backend.Port = server_.Port();
    backend.Key = backendKey_;
    options.backend = backend;
    options.playGamesSecret = playGamesSecret_;
    options.playfabEndpoint = server_.BaseUrl();
    session_ = std::make_unique<game::GameSession>(std::move(options));
    // The device's store made its key with the session; the backend checks receipts by it.
    backendRoutes_->SetStorePublicKey(session_->Host().Billing().PublicKey());
    // Subscribed before Start, so states entered during it are printed too. Both subscriptions are
    // locals of Run and end with it, before the destructor drops the session.
    const auto printed =
        engine::ScopedSubscription(session_->OnStateEntered, [](const std::string& state) {
            std::printf("state: %s\n", state.c_str());
            std::fflush(stdout);
        });
    const auto afterFrame =
        engine::ScopedSubscription(session_->Loop().EndOfFrame, [this] { AfterFrame(); });
    session_->Start();
    // Tests whether a count was given, not its value: a count of 0 takes the stepped run and steps
    // no frame, while no count means real time until a stop.
    if (commandLine_.frames) {
        RunSteppedFrames(*commandLine_.frames);
    } else {
        RunRealTime();
    }
    // Both kinds of run end early once there is a reason, so it is looked at here, after the
    // frames.
    if (const std::string reason = session_->CannotStartReason(); !reason.empty()) {
        // Nothing was played, so nothing is saved: the device's records stay as they were.
        std::fprintf(stderr, "ashcamp: the game cannot start: %s\n", reason.c_str());
        // The crash report of this machine: the keys the crash reporter attached.
        if (const std::string keys = session_->Host().CrashMetadata().Describe(); !keys.empty()) {
            std::printf("crash report: %s\n", keys.c_str());
        }
        PrintSummary();
        return 1;
    }
    session_->SaveAndQuit();
    PrintSummary();
    return 0;
}

// Game time moves by kFixedFrame a frame however long the frame took. The CPU marks are walked
// with one iterator that moves on only at a match, so they have to start at 1 or later and rise
// without repeats: with marks 60 and 120, the first prints after the pass where i is 59.
void GameRunner::RunSteppedFrames(int frames) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration<double>(kFixedFrame);
    auto nextMark = commandLine_.cpuMarks.begin();
    for (int i = 0; i < frames && session_->CannotStartReason().empty(); ++i) {
        const Clock::time_point start = Clock::now();
        session_->StepFrame(kFixedFrame);
        if (nextMark != commandLine_.cpuMarks.end() && *nextMark == i + 1) {
            std::printf("cpu at frame %d: %.6f s\n", *nextMark,
                        engine::CpuSeconds(engine::CpuOf::ThisProcess));
            ++nextMark;
        }
        if (commandLine_.pace) {
            // A frame that took 5 ms sleeps about 11.7 ms. One that took 20 ms gives a negative
            // time, for which sleep_for returns at once; the lost time is not made up later.
            std::this_thread::sleep_for(frameTime - (Clock::now() - start));
        }
    }
}

// SIGINT and SIGTERM end the loop rather than the process, so Run goes on to save and print the
// summary.
void GameRunner::RunRealTime() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    engine::RealTimeDriver driver(session_->Loop());
    // Declared after the driver it refers to, so the subscription is gone before the driver is
    // destroyed.
    const auto stopCheck = engine::ScopedSubscription(session_->Loop().EndOfFrame, [this, &driver] {
        if (stopRequested != 0 || !session_->CannotStartReason().empty()) {
            driver.Stop();
        }
    });
    driver.Run();
}

// The traces come first, so they report the frame as it was played, before the script lays new
// input on it.
void GameRunner::AfterFrame() {
    playTrace_.AfterFrame(session_->Project(), session_->World());
    driveTrace_.AfterFrame(session_->World());
    bossTrace_.AfterFrame(session_->World());
    tradeTrace_.AfterFrame(session_->Project(), session_->World());
    scavengersTrace_.AfterFrame(session_->World());
    npcSequenceTrace_.AfterFrame(session_->World());
    nestsMapTrace_.AfterFrame(session_->Project());
    adsTrace_.AfterFrame(session_->Project());
    // Harvesting, taps and directions are printed for scripted runs only.
    if (commandLine_.inputScript.empty()) {
        return;
    }
    PrintHarvesting();
    for (const engine::InputScript::TapResult& tap :
         inputScript_.FeedAfterFrame(session_->Loop().FramesStepped(), session_->World())) {
        // A covered element still has a point, so such a tap prints its line here and the error as
        // well.
        if (tap.point) {
            std::printf("input: tap %s at %.0f %.0f\n", tap.path.c_str(), tap.point->x,
                        tap.point->y);
            std::fflush(stdout);
            if (!tap.landsOn.empty()) {
                std::fprintf(stderr, "[Error] tap: the touch on \"%s\" lands on \"%s\", over it\n",
                             tap.path.c_str(), tap.landsOn.c_str());
            }
        } else {
            std::fprintf(stderr, "[Error] tap: no active UI element at \"%s\"\n", tap.path.c_str());
        }
    }
    // The project may not exist in the first frames, so this is tried after each one until it
    // does; the flag then keeps it to a single subscription.
    if (!listeningToInput_ && session_->Project() != nullptr) {
        listeningToInput_ = true;
        inputDirection_ = engine::ScopedSubscription(
            session_->Project()->Resolve<game::IInputService>().OnInputDirectionChanged(),
            [this](engine::Vector2 direction) {
                // A repeat of the last printed direction adds no line.
                if (direction == printedDirection_) {
                    return;
                }
                printedDirection_ = direction;
                std::printf("input: direction %.2f %.2f\n", direction.x, direction.y);
                std::fflush(stdout);
            });
    }
}

// A missing player, a missing plugin and an idle one all give a null target. printedTarget_ is an
// untyped pointer that is compared and not followed, so it may outlast the object it came from.
void GameRunner::PrintHarvesting() {
    game::PlayerBehaviour* player = game::PlayerBehaviour::Instance();
    const game::PlayerHarvesting* harvesting =
        player != nullptr ? player->GetPlugin<game::PlayerHarvesting>() : nullptr;
    const game::Destructable* target =
        harvesting != nullptr && harvesting->IsHarvesting() ? harvesting->CurrentTarget() : nullptr;
    // Without a player the last target stays noted, so a stop is reported once a player is there
    // again.
    if (target == printedTarget_ || player == nullptr) {
        return;
    }
    printedTarget_ = target;
    const engine::Vector3 at = player->transform()->Position();
    if (target != nullptr) {
        std::printf("player: harvesting %s (health %d) at %.1f %.1f\n",
                    target->gameObject()->Name().c_str(), target->CurrentHealth(), at.x, at.z);
    } else {
        std::printf("player: not harvesting at %.1f %.1f\n", at.x, at.z);
    }
    std::fflush(stdout);
}

// Reads the session, so it has to come before the session is dropped; Run calls it after
// SaveAndQuit.
void GameRunner::PrintSummary() {
    std::printf("summary: scene %s, state %s, %lld frames, saves in %s\n",
                session_->ActiveSceneName().c_str(), session_->ActiveStateName().c_str(),
                static_cast<long long>(session_->Loop().FramesStepped()),
                commandLine_.saveFolder.string().c_str());
}

}  // namespace ashcamp

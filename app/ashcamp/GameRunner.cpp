#include "app/ashcamp/GameRunner.h"

#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/loop/RealTimeDriver.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/maker/MakerConfigRoutes.h"

namespace ashcamp {

namespace {

// The local stand-in's credentials: any well-formed pair serves, both sides use these.
constexpr const char* kGameId = "0a5c3e7f9b1d4f2a8c6e0b3d5f7a9c1e";
constexpr const char* kAppToken = "7d2e9a41-3b6c-4f80-9e15-2a7c4b8d6f03";
constexpr const char* kAppVersion = "1.0.0";

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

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

GameRunner::GameRunner(CommandLine commandLine)
    : commandLine_(std::move(commandLine)), server_({.dataFolder = commandLine_.saveFolder}) {}

GameRunner::~GameRunner() {
    session_.reset();
    server_.Stop();
}

bool GameRunner::StartServer() {
    server_.AddModule<localserver::MakerConfigRoutes>().SetAppToken(kAppToken);
    server_.AddModule<localserver::GameBackendRoutes>(server_.Clock());
    return server_.Start(0);
}

int GameRunner::Run() {
    if (!StartServer()) {
        std::fprintf(stderr, "ashcamp: the local server did not start\n");
        return 1;
    }
    game::PlatformOptions options;
    options.dataFolder = commandLine_.dataFolder;
    options.saveFolder = commandLine_.saveFolder;
    options.vantrelEndpoint = server_.BaseUrl();
    options.gameId = kGameId;
    options.appToken = kAppToken;
    options.device = HeadlessDevice();
    session_ = std::make_unique<game::GameSession>(std::move(options));
    const auto printed =
        engine::ScopedSubscription(session_->OnStateEntered, [](const std::string& state) {
            std::printf("state: %s\n", state.c_str());
            std::fflush(stdout);
        });
    session_->Start();
    if (commandLine_.frames) {
        session_->Loop().RunFrames(*commandLine_.frames, kFixedFrame);
    } else {
        RunRealTime();
    }
    session_->SaveAndQuit();
    PrintSummary();
    return 0;
}

void GameRunner::RunRealTime() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    engine::RealTimeDriver driver(session_->Loop());
    const auto stopCheck = engine::ScopedSubscription(session_->Loop().EndOfFrame, [&driver] {
        if (stopRequested != 0) {
            driver.Stop();
        }
    });
    driver.Run();
}

void GameRunner::PrintSummary() {
    std::printf("summary: scene %s, state %s, %lld frames, saves in %s\n",
                session_->ActiveSceneName().c_str(), session_->ActiveStateName().c_str(),
                static_cast<long long>(session_->Loop().FramesStepped()),
                commandLine_.saveFolder.string().c_str());
}

}  // namespace ashcamp

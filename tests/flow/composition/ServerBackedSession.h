#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "flow/composition/ShippedGameConfig.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/maker/MakerConfigRoutes.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game::session_test {

// Runs of the game one after another from one save folder against the local server, whose
// clock is the server time the game syncs to; what one run stores, the next reads.
class ServerBackedSession : public ::testing::Test {
protected:
    static constexpr std::int64_t kServerStart = 1'800'000'000;

    explicit ServerBackedSession(const std::string& name)
        : appToken(name + "-token"),
          backendKey(name + "-backend"),
          playGamesSecret(name + "-play-games"),
          folder(std::filesystem::temp_directory_path() /
                 ("ashcamp-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        auto& maker = server.AddModule<localserver::MakerConfigRoutes>();
        maker.SetAppToken(appToken);
        maker.SetDocument(kShippedGameId, kShippedAppVersion,
                          ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
        localserver::GameBackendOptions backend;
        backend.serverKey = backendKey;
        backend.googleSecret = playGamesSecret;
        server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(backend));
        if (!server.Start(0)) {
            throw std::runtime_error("the local server did not start");
        }
        server.Clock().Set(kServerStart);
    }
    ~ServerBackedSession() override {
        Stop();
        server.Stop();
        std::filesystem::remove_all(folder);
    }

    void Boot() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        PlatformOptions options = ShippedSessionOptions(folder);
        options.vantrelEndpoint = server.BaseUrl();
        options.gameId = kShippedGameId;
        options.appToken = appToken;
        gamekit::ServerConfigRecord backend;
        backend.Port = server.Port();
        backend.Key = backendKey;
        options.backend = backend;
        options.playGamesSecret = playGamesSecret;
        session = std::make_unique<GameSession>(std::move(options));
    }
    void Stop() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
    }
    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }
    // Starts the run and steps it into hub play.
    void RunToHub() {
        session->Start();
        if (!session->RunUntil([&] { return session->ActiveStateName() == "HarvestingState"; }, 900,
                               1.0F / 60.0F)) {
            throw std::runtime_error("the hub was not reached");
        }
    }

    std::string appToken;
    std::string backendKey;
    std::string playGamesSecret;
    std::filesystem::path folder;
    localserver::LocalServer server{{.dataFolder = folder}};
    std::unique_ptr<GameSession> session;
};

}  // namespace game::session_test

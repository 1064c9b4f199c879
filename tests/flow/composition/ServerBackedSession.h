#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

    explicit ServerBackedSession(const std::string& name);
    ~ServerBackedSession() override;

    void Boot();
    void Stop();
    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }
    // Stores a player past the tutorial into the booted session's save folder, so the run
    // starts in the hub.
    void StoreHubPlayer();
    // Starts the run and steps it into hub play.
    void RunToHub();

    std::string appToken;
    std::string backendKey;
    std::string playGamesSecret;
    std::chrono::milliseconds startupBudget = kStartupBudget;
    // What the local ad mediation answers; unset: the shipped script.
    std::optional<LocalAdScript> adScript;
    std::filesystem::path folder;
    localserver::LocalServer server{{.dataFolder = folder}};
    localserver::GameBackendRoutes* backendRoutes = nullptr;
    std::unique_ptr<GameSession> session;
};

}  // namespace game::session_test

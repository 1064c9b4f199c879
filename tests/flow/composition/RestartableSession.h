#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game::session_test {

// Runs of the game one after another from one save folder: what one run stores, the next reads.
class RestartableSession : public ::testing::Test {
protected:
    explicit RestartableSession(const std::string& name);
    ~RestartableSession() override;

    void Boot();
    // Starts the run and steps it into hub play.
    void RunToHub();
    void Stop();

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
};

}  // namespace game::session_test

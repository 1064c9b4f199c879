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
    explicit RestartableSession(const std::string& name) {
        folder = std::filesystem::temp_directory_path() /
                 ("ashcamp-" + name + "-" + std::to_string(::getpid()));
    }
    ~RestartableSession() override {
        Stop();
        std::filesystem::remove_all(folder);
    }

    void Boot() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    }
    // Starts the run and steps it into hub play.
    void RunToHub() {
        session->Start();
        const bool inHub = session->RunUntil(
            [&] { return session->ActiveStateName() == "HarvestingState"; }, 900, 1.0F / 60.0F);
        if (!inHub) {
            throw std::runtime_error("the hub was not reached");
        }
    }
    void Stop() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
    }

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
};

}  // namespace game::session_test

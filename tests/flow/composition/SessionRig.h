#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"

namespace game {

// A whole session over a data folder and a save folder of its own, removed afterwards; the
// SDK's endpoint is closed, so it starts on its defaults.
class SessionRig {
public:
    explicit SessionRig(const std::filesystem::path& dataFolder = ASHCAMP_SOURCE_DIR "/data") {
        // Work an earlier test left on the main loop must not run inside this session.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        static int counter = 0;
        folder =
            std::filesystem::temp_directory_path() /
            ("ashcamp-session-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        PlatformOptions options;
        options.dataFolder = dataFolder;
        options.saveFolder = folder;
        options.vantrelEndpoint = "http://127.0.0.1:1";
        options.device.appVersion = "1.0.0";
        session = std::make_unique<GameSession>(options);
    }
    ~SessionRig() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(folder);
    }
    SessionRig(const SessionRig&) = delete;
    SessionRig& operator=(const SessionRig&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
};

}  // namespace game

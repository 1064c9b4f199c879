/*
 * Turns compass calls into a list of text lines that a test can compare in one go, including their
 * order. Display returns its id in a finished task, so the caller can pass it to Disable straight
 * away.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "world/ICompassService.h"

namespace test_support {

// Shows nothing; keeps every call in order ("Display 1", "Disable 1", "DisableAll", ...),
// each display numbered from 1.
class RecordingCompass final : public game::ICompassService {
public:
    using Contracts = engine::Contracts<game::ICompassService>;

    engine::Task<std::string> Display(engine::Vector3) override {
        // Counts before use, so the first id is "1"; DisableAll and Restart do not reset the
        // count, which keeps ids unique.
        const std::string id = std::to_string(++displays);
        calls.push_back("Display " + id);
        return engine::Task<std::string>::FromResult(id);
    }
    void Disable(const std::string& id) override { calls.push_back("Disable " + id); }
    void DisableAll() override { calls.push_back("DisableAll"); }
    void Restart() override { calls.push_back("Restart"); }
    void Pause() override { calls.push_back("Pause"); }
    void Resume() override { calls.push_back("Resume"); }

    std::vector<std::string> calls;
    int displays = 0;
};

}  // namespace test_support

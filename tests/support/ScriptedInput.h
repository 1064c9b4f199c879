#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class World;
}  // namespace engine

namespace test_support {

// The stick ranges and taps of a headless run's input script (tests/data/input), fed to the
// engine's input after each frame as the game's runner feeds them, so an in-process test plays
// the same run:
//   <first>-<last> stick <x> <y>   both axes held after frame <first>, let go after <last>
//   <frame> tap <scene path>       a touch on the middle of the active UI element at that path
//                                  from a scene root, lifted after the next frame
// Blank lines and '#' comments are skipped; any other step is an error, not skipped.
class ScriptedInput {
public:
    explicit ScriptedInput(const std::filesystem::path& file);

    // The file and line that did not read, or empty.
    const std::string& Error() const { return error_; }
    void FeedAfterFrame(long long frame, const engine::World& world);
    // The paths tapped so far, and those whose element was missing or inactive.
    const std::vector<std::string>& Tapped() const { return tapped_; }
    const std::vector<std::string>& Missed() const { return missed_; }

private:
    enum class Kind { Stick, Tap, Lift };
    struct Step {
        long long frame = 0;
        Kind kind = Kind::Stick;
        engine::Vector2 stick;
        std::string path;
    };

    std::string ReadLine(const std::string& line);
    void Tap(const engine::World& world, const std::string& path);

    std::vector<Step> steps_;
    std::string error_;
    std::vector<std::string> tapped_;
    std::vector<std::string> missed_;
};

}  // namespace test_support

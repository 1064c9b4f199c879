#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class World;

// What a headless run or an in-process test feeds to the input, frame by frame, as a player
// would: touches on the screen (pixels from the lower left) and the two movement axes. One step
// per line:
//   <frame> touch-down <x> <y>     the first finger touches the screen
//   <frame> touch-move <x> <y>     it moves there
//   <frame> touch-up               it is lifted
//   <frame> axis <Horizontal|Vertical> <value in -1..1>
//   <first>-<last> stick <x> <y>   both axes held after <first> up to <last>, then let go
//   <frame> tap <scene path>       the finger touches the middle of that UI element and is
//                                  lifted after the next frame; the path names objects from a
//                                  scene root down ("Canvas/Panel/Button"); "Name[n]" is
//                                  the n-th (from 0) of same-named siblings
//   <frame> tap-at <x> <y> <scene path>
//                                  the same at x, y (0..1) across the element from its lower
//                                  left, where another element covers its middle
// Blank lines and lines starting with '#' are skipped. A step is fed after the frame of its
// number has run, so the next frame reads it.
class InputScript {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // A tap's lift ends only a touch that its tap began: a tap that found nothing leaves a
    // held touch alone.
    enum class Action { TouchDown, TouchMove, TouchUp, Axis, Tap, TapLift };
    struct Step {
        long long frame = 0;
        Action action = Action::TouchDown;
        Vector2 position;  // for a tap, the point across the element (0..1)
        std::string axis;  // for a tap, the element's path
        float value = 0.0F;
        std::size_t tap = 0;  // for a tap's lift, the index of its tap among the steps
    };

    // A script that does not read gives an error naming the file and line, and no steps.
    static InputScript Parse(std::string_view text, const std::string& fileName);
    static InputScript Load(const std::filesystem::path& file);

    // What a tap step did: the screen point it touched, or none when no active UI element
    // stands at its path (then nothing is touched).
    struct TapResult {
        std::string path;
        std::optional<Vector2> point;
        // The UI object the touch reaches first when that is neither the element nor inside
        // it (a dialog or panel over it), by its path; empty otherwise.
        std::string landsOn = {};
    };

    const std::string& Error() const { return error_; }
    const std::vector<Step>& Steps() const { return steps_; }
    // Feeds the steps of this frame, in file order. A tap finds its element among the loaded
    // scenes of the world; the taps of the frame come back in file order, so the caller can
    // report a missing element.
    [[nodiscard]] std::vector<TapResult> FeedAfterFrame(long long frame, const World& world);

private:
    std::vector<Step> steps_;
    std::string error_;
    std::vector<bool> touching_;  // by step: a tap fed that touched and is not lifted yet
};

}  // namespace engine

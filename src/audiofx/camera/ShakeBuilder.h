#pragma once

#include <array>

#include "audiofx/camera/ShakeCommand.h"
#include "engine/math/Vector3.h"

namespace game {

// Up to 16 running shakes in one fixed array, oldest first, compacted in place; new capped
// ones are scaled so the summed offset stays under the global maximum.
class ShakeBuilder {
public:
    static constexpr int MAX_COMMANDS = 16;

    // Dropped when 16 run already.
    void AddCommand(ShakeCommand shakeCommand);
    // Advances every command by the frame's game time and returns their summed offset.
    engine::Vector3 Run();
    // Shortens `newShake` to what the cap still allows next to the running commands.
    void ClampByCap(engine::Vector3& newShake) const;

    int ActiveCount() const { return activeCommandIndex_; }
    const ShakeCommand& Command(int index) const { return commands_[index]; }

private:
    std::array<ShakeCommand, MAX_COMMANDS> commands_;
    int activeCommandIndex_ = 0;
};

}  // namespace game

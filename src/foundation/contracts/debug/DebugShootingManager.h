#pragma once

namespace game {

// The debug shooting range's state that gameplay consults: true while the player has been put
// on the range, false again once the range's manager is gone (and in builds without the tools).
struct DebugShootingManager {
    static inline bool PlayerSpawned = false;
};

}  // namespace game

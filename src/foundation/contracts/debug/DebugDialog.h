#pragma once

namespace game {

// The debug panel's switches that gameplay consults. Without a panel they keep their
// defaults.
struct DebugDialog {
    // Whether dying enemies become pushed ragdolls; off, they only lose their collider and
    // still sink away.
    static inline bool ToggleRagdolls = true;
};

}  // namespace game

#pragma once

namespace game {

// What a playing effect does when its timer runs out. Saved by number.
enum class ParticleAction {
    Default = 0,  // no timed action
    Stop = 1,     // stop emitting once TimeLapsed reaches TimeStop
    Disable = 2,  // stop and deactivate once TimeLapsed reaches TimeDisable (when above 0)
    Destroy = 3,  // destroy the object once TimeLapsed reaches TimeDestroy (when above 0)
};

}  // namespace game

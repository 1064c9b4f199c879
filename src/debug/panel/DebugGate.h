#pragma once

#include "config/IRemoteGameConfigSource.h"

namespace game::debugpanel {

// The panel opens and its stored switches apply only where the maker's configuration turns
// debugging on: an edited save alone never gives free rewards or a shifted clock.
inline bool DebugEnabled(IRemoteGameConfigSource& config) {
    return config.CurrentRemoteGameConfig().debugEnabled == 1;
}

}  // namespace game::debugpanel

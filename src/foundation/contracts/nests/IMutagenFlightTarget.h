#pragma once

#include "engine/math/Vector3.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The nest HUD's mutagen gauge as the resource collector flies mutagen sprites to it.
class IMutagenFlightTarget {
public:
    virtual ~IMutagenFlightTarget() = default;
    // Where the sprites land now, in UI space.
    virtual engine::Vector3 MutagenFlightTarget() const = 0;
};

// The nest's objective dialog, above the economy, named by the composition; it implements
// IMutagenFlightTarget.
struct MutagenFlightDialog {
    DialogTypeId dialog;
};

}  // namespace game

#pragma once

#include "foundation/contracts/audiofx/SpriteFlightData.h"

namespace game {

// The scene's sprite flights as the UI is handed them, so a test can stand in for the flier.
class ISpriteFlight {
public:
    virtual ~ISpriteFlight() = default;
    virtual void Show(SpriteFlightData data) = 0;
};

}  // namespace game

#pragma once

#include "engine/core/Event.h"

namespace game {

// Whether the banner advertisement takes a strip of the screen.
class IBannerState {
public:
    virtual ~IBannerState() = default;
    virtual bool IsBannerEnabled() const = 0;
    // Raised once the player has bought the removal of advertisements.
    virtual engine::Event<>& OnNoAdsPurchased() = 0;
};

}  // namespace game

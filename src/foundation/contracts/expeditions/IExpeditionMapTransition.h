#pragma once

#include <functional>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// The expedition map's way into a run, for the features below the map that start one (the
// boss fight's enter button).
class IExpeditionMapTransition {
public:
    virtual ~IExpeditionMapTransition() = default;
    // Closes the zone's levels dialog when it is open.
    virtual void CloseZoneLevelsDialog() = 0;
    // Zooms the map into the zone, then calls back; the callback runs exactly once.
    virtual void PlayExpeditionStartAnimation(ExpeditionZoneName zone,
                                              std::function<void()> onCompleted) = 0;
};

}  // namespace game

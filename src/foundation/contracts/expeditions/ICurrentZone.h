#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// The zone of the expedition being played or last set, as layers below the expeditions read it.
class ICurrentZone {
public:
    virtual ~ICurrentZone() = default;
    virtual ExpeditionZoneName CurrentZoneName() const = 0;
};

}  // namespace game

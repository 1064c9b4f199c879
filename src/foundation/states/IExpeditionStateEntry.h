#pragma once

#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Enters the loading of an expedition run, for services below the flow that owns the state.
class IExpeditionStateEntry {
public:
    virtual ~IExpeditionStateEntry() = default;
    virtual void EnterLoadExpeditionState(ExpeditionZoneName zone, int levelIndex,
                                          ExpeditionType type) = 0;
};

}  // namespace game

#pragma once

#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Enters the loading of a run (a zone's level or its boss fight), for services below the flow
// that owns the state.
class ILoadExpeditionStateEntry {
public:
    virtual ~ILoadExpeditionStateEntry() = default;
    virtual void EnterLoadExpeditionState(ExpeditionZoneName zone, int levelIndex,
                                          ExpeditionType type) = 0;
};

}  // namespace game

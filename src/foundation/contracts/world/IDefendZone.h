#pragma once

#include "engine/core/Event.h"

namespace game {

// An area the player defends against waves until it completes.
class IDefendZone {
public:
    virtual ~IDefendZone() = default;
    // Does nothing while already active.
    virtual void Activate() = 0;
    // Completes at once: raises OnDeactivated first when it was active, then OnCompleted.
    virtual void AutoComplete() = 0;
    virtual engine::Event<>& OnActivated() = 0;
    virtual engine::Event<>& OnDeactivated() = 0;
    virtual engine::Event<>& OnCompleted() = 0;
};

}  // namespace game

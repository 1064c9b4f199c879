#pragma once

#include "engine/core/Event.h"

namespace game {

// An area the player defends against waves until it completes.
class IDefendZone {
public:
    virtual ~IDefendZone() = default;
    // Does nothing while already active.
    virtual void Activate() = 0;
    // Ends the run, keeping its progress; nothing when not active.
    virtual void Deactivate() = 0;
    // Completes at once: raises OnDeactivated first when it was active, then OnCompleted.
    virtual void AutoComplete() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsPlayerInside() const = 0;
    virtual engine::Event<>& OnActivated() = 0;
    virtual engine::Event<>& OnDeactivated() = 0;
    virtual engine::Event<>& OnCompleted() = 0;
    virtual engine::Event<>& OnPlayerEnter() = 0;
    virtual engine::Event<>& OnPlayerExit() = 0;
};

}  // namespace game

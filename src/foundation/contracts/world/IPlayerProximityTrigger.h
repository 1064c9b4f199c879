#pragma once

#include "engine/core/Event.h"

namespace game {

// A volume that reports the player walking in and out; an inactive one reports nothing.
class IPlayerProximityTrigger {
public:
    virtual ~IPlayerProximityTrigger() = default;
    virtual engine::Event<>& OnEnterTrigger() = 0;
    virtual engine::Event<>& OnExitTrigger() = 0;
    virtual bool PlayerInTrigger() const = 0;
};

}  // namespace game

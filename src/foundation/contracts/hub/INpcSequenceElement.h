#pragma once

#include "engine/core/Event.h"

namespace game {

// One stand point of a rescued NPC's scripted walk, as scene members below the hub read it.
class INpcSequenceElement {
public:
    virtual ~INpcSequenceElement() = default;
    // The NPC stands at this element's point, facing its direction.
    virtual bool TargetReached() const = 0;
    // Raised once the NPC has turned to face the point's direction after arriving.
    virtual engine::Event<>& OnTargetReached() = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"

namespace game {

// A guidance step as the features it pauses and resumes see it: its start and its end, each
// with the guidance's identifier.
class IGuidanceEvents {
public:
    virtual ~IGuidanceEvents() = default;
    virtual engine::Event<const std::string&>& OnGuidanceStart() = 0;
    virtual engine::Event<const std::string&>& OnGuidanceEnd() = 0;
    // A step has started and not yet ended; the player holds fire meanwhile.
    virtual bool GuidanceInProgress() const = 0;
};

// How project services reach the current scene's guidance dialog; empty while the scene has
// none. The dialog fills it while it exists.
class GuidanceEventsProvider {
public:
    using Contracts = engine::Contracts<>;

    IGuidanceEvents* Current = nullptr;
};

}  // namespace game

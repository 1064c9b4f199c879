#pragma once

#include <optional>

#include "foundation/contracts/world/MapType.h"

namespace game {

// The story's objective to travel to a hub, as the expedition map's buttons see it: while it
// runs, the map button hands its click to it and the hub it names calls for attention.
class IEnterHubObjective {
public:
    virtual ~IEnterHubObjective() = default;
    // The current objective is an enter-hub one and not completed.
    virtual bool IsEnterHubObjectiveActive() = 0;
    // The hub the current enter-hub objective names; none while none runs.
    virtual std::optional<MapType> EnterHubObjectiveMap() = 0;
    // The current enter-hub objective's click handler; nothing while none runs.
    virtual void ClickEnterHubObjective() = 0;
};

}  // namespace game

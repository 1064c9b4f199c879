#pragma once

namespace game {

// Enters hub play, for services below the flow that owns the state.
class IHarvestingStateEntry {
public:
    virtual ~IHarvestingStateEntry() = default;
    virtual void EnterHarvestingState() = 0;
};

}  // namespace game

#pragma once

namespace game {

// Enters the loading of a nest run, for the nests core below the flow that owns the state.
class ILoadZombieNestStateEntry {
public:
    virtual ~ILoadZombieNestStateEntry() = default;
    virtual void EnterLoadZombieNestState() = 0;
};

}  // namespace game

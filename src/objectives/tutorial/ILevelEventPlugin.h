#pragma once

namespace game {

class Objective;

// A component on an objective's scene object that the objective initialises with itself
// at its construction.
class ILevelEventPlugin {
public:
    virtual ~ILevelEventPlugin() = default;
    virtual void Init(Objective& parentObjective) = 0;
};

}  // namespace game

#pragma once

namespace game {

// The objective pulse over an object's renderers, as features below the effects play it.
class IObjectiveFlash {
public:
    virtual ~IObjectiveFlash() = default;
    virtual void ObjectiveFlash() = 0;
};

}  // namespace game

#pragma once

namespace game {

// Where the scene's objectives stand in their order, for pieces below the objectives.
class IObjectiveOrder {
public:
    virtual ~IObjectiveOrder() = default;
    // The scene has objectives and none of them is completed yet: the first one that is not
    // completed is the first of the list.
    virtual bool IsFirstObjectivePending() = 0;
};

}  // namespace game

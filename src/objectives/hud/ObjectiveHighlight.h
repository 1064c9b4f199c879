#pragma once

#include "engine/di/Declarations.h"
#include "objectives/IObjectiveHighlight.h"

namespace game {

// One flag per map visit: the panel sets it when it used (or must not use) the automatic
// camera highlight; entering a map and the tutorial area gates clear it.
class ObjectiveHighlight final : public IObjectiveHighlight {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<IObjectiveHighlight>;

    bool IsObjectiveHighlighted() override { return objectiveHighlighted_; }
    void SetObjectiveHighlighted(bool value) override { objectiveHighlighted_ = value; }

private:
    bool objectiveHighlighted_ = false;
};

}  // namespace game

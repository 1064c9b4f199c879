#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"

namespace game {

class IObjectiveSystem;

// Hands a dug hole to the current objective when that is a treasure hunt.
class TreasureDigs final : public ITreasureDigs {
public:
    using Deps = engine::Deps<IObjectiveSystem>;
    using Contracts = engine::Contracts<ITreasureDigs>;

    explicit TreasureDigs(IObjectiveSystem& objectiveSystem) : objectiveSystem_(objectiveSystem) {}

    void OnDig() override;

private:
    IObjectiveSystem& objectiveSystem_;
};

}  // namespace game

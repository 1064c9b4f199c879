#pragma once

#include "combat/damage/BaseStatusHandler.h"
#include "engine/di/Declarations.h"
#include "player/core/StatModifier.h"

namespace game {

class IPlayerCoreFacade;

// Extra damage for every enemy near the player: each frame the player's damage addition
// carries the setup's value once per enemy within 10 units, following the count.
class SurroundingEnemiesDamageChangeStatusHandler final : public BaseStatusHandler {
public:
    using Deps = engine::Deps<IPlayerCoreFacade, StatusSetup>;

    SurroundingEnemiesDamageChangeStatusHandler(IPlayerCoreFacade& playerCore, StatusSetup setup)
        : BaseStatusHandler(setup), playerCore_(playerCore) {}
    ~SurroundingEnemiesDamageChangeStatusHandler() override { OnLose(); }

    void OnLose() override;
    void OnUpdate() override;

private:
    StatModifier Modifier() const;

    IPlayerCoreFacade& playerCore_;
    int held_ = 0;
};

}  // namespace game

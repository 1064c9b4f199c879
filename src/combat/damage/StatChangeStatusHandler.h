#pragma once

#include <optional>

#include "combat/damage/BaseStatusHandler.h"
#include "engine/di/Declarations.h"
#include "player/core/StatModifier.h"

namespace game {

class IPlayerCoreFacade;

// Which stat a status kind changes, and how.
struct StatChange {
    PlayerStatTypeId stat = PlayerStatTypeId::None;
    StatModifierOperationTypeId operation = StatModifierOperationTypeId::Unknown;
};

// A status that holds one stat modifier of its setup's value while gained.
class StatChangeStatusHandler final : public BaseStatusHandler {
public:
    using Deps = engine::Deps<IPlayerCoreFacade, StatusSetup, StatChange>;

    StatChangeStatusHandler(IPlayerCoreFacade& playerCore, StatusSetup setup, StatChange change)
        : BaseStatusHandler(setup), playerCore_(playerCore), change_(change) {}
    ~StatChangeStatusHandler() override { OnLose(); }

    void OnGain() override;
    void OnLose() override;

private:
    IPlayerCoreFacade& playerCore_;
    StatChange change_;
    std::optional<StatModifier> statModifier_;
};

}  // namespace game

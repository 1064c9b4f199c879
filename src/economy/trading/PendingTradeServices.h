#pragma once

#include <optional>
#include <vector>

#include "config/records/ResourcePack.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/hub/IScavengerUpgradeNeeds.h"
#include "foundation/contracts/objectives/IGatherObjectiveNeed.h"

// The needs the trader reads from subsystems that do not answer them yet.
namespace game::pending {

// No gather objective is current.
class GatherObjectiveNeed final
    : public Placeholder<GatherObjectiveNeed, Serves<IGatherObjectiveNeed>> {
public:
    std::optional<Need> CurrentGatherNeed() override { return std::nullopt; }
};

// No scavenger upgrade asks for anything.
class ScavengerUpgradeNeeds final
    : public Placeholder<ScavengerUpgradeNeeds, Serves<IScavengerUpgradeNeeds>> {
public:
    std::vector<ResourcePack> OpenUpgradeRequirements() override { return {}; }
};

}  // namespace game::pending

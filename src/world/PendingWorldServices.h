#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/binding/Placeholders.h"
#include "world/BuildingRoof.h"
#include "world/IBuildingVisibilityService.h"

// The world and map services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Hides nothing, whatever it follows; answers the roof test for real, for the player on the
// target the player's spawn last set (a camera pan's target counts as the player).
struct BuildingVisibilityService final
    : Placeholder<BuildingVisibilityService, WithTick, Serves<IBuildingVisibilityService>> {
    void SetTargetTransform(engine::Transform& target) override;
    bool IsInBuilding(const engine::Transform& transform) override;
    bool IsPlayerInBuilding() override;

private:
    engine::Ref<engine::Transform> target_;
};

}  // namespace game::pending

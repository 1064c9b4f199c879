#pragma once

#include <string>
#include <vector>

#include "foundation/binding/Placeholders.h"
#include "world/BuildingRoof.h"
#include "world/IBuildingVisibilityService.h"
#include "world/chests/IWorldChestFactory.h"
#include "world/chests/IWorldGambleChestRepository.h"

// The world and map services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Hides nothing, whatever it follows; answers the roof test for real.
struct BuildingVisibilityService final
    : Placeholder<BuildingVisibilityService, WithTick, Serves<IBuildingVisibilityService>> {
    void SetTargetTransform(engine::Transform& target) override;
    bool IsInBuilding(const engine::Transform& transform) override;
};
// No gamble chest is kept yet, so there is nothing to forget.
struct WorldGambleChestRepository final
    : Placeholder<WorldGambleChestRepository, Serves<IWorldGambleChestRepository>> {
    void Clear() override;
};
struct WorldChestsService final : Placeholder<WorldChestsService> {};
// Makes no chest; keeps every request in order ("chest <id>" or "gamble <id>").
struct WorldChestFactory final
    : Placeholder<WorldChestFactory, WithInit, Serves<IWorldChestFactory>> {
    engine::Task<void> CreateWorldEquipmentChest(std::string id, engine::Vector3 position,
                                                 engine::Quaternion rotation) override;
    engine::Task<void> CreateWorldEquipmentGambleChest(std::string id, engine::Vector3 position,
                                                       engine::Quaternion rotation,
                                                       MTRandomModule& random) override;

    std::vector<std::string> requests;
};

}  // namespace game::pending

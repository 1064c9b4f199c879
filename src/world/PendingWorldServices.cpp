#include "world/PendingWorldServices.h"

namespace game::pending {

void BuildingVisibilityService::SetTargetTransform(engine::Transform&) {}

bool BuildingVisibilityService::IsInBuilding(const engine::Transform& transform) {
    return IsUnderBuilding(transform);
}

void WorldGambleChestRepository::Clear() {}

engine::Task<void> WorldChestFactory::CreateWorldEquipmentChest(std::string id, engine::Vector3,
                                                                engine::Quaternion) {
    requests.push_back("chest " + id);
    return engine::CompletedTask();
}

engine::Task<void> WorldChestFactory::CreateWorldEquipmentGambleChest(std::string id,
                                                                      engine::Vector3,
                                                                      engine::Quaternion,
                                                                      MTRandomModule&) {
    requests.push_back("gamble " + id);
    return engine::CompletedTask();
}

}  // namespace game::pending

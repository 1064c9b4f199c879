#include "world/PendingWorldServices.h"

#include "engine/core/Log.h"

namespace game::pending {

void BuildingVisibilityService::SetTargetTransform(engine::Transform&) {}

bool BuildingVisibilityService::IsInBuilding(const engine::Transform& transform) {
    return IsUnderBuilding(transform);
}

IWaypointManager* WaypointManagerProvider::WaypointManager() {
    return nullptr;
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

engine::Task<std::string> CompassService::Display(engine::Vector3) {
    const std::string id = std::to_string(++displays);
    calls.push_back("Display " + id);
    return engine::Task<std::string>::FromResult(id);
}

void CompassService::Disable(const std::string& id) {
    calls.push_back("Disable " + id);
}

void CompassService::DisableAll() {
    calls.push_back("DisableAll");
}

void CompassService::Restart() {
    calls.push_back("Restart");
}

void CompassService::Pause() {
    calls.push_back("Pause");
}

void CompassService::Resume() {
    calls.push_back("Resume");
}

}  // namespace game::pending

#include "world/PendingWorldServices.h"

#include "engine/core/Log.h"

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

void ActorRepositoryService::Register(const std::string& id, engine::GameObject& object) {
    if (const engine::GameObject* held = actors[id].Get(); held != nullptr && held != &object) {
        engine::log::Error("Actor with id " + id + " is registered again; the newer is kept");
    }
    actors[id] = &object;
}

void ActorRepositoryService::Unregister(const std::string& id, const engine::GameObject& object) {
    const auto found = actors.find(id);
    if (found != actors.end() && found->second.Get() == &object) {
        actors.erase(found);
    }
}

engine::GameObject* ActorRepositoryService::Get(const std::string& id) {
    const auto found = actors.find(id);
    if (found == actors.end() || !found->second) {
        engine::log::Error("Actor with id " + id + " not found in repository");
        return nullptr;
    }
    return found->second.Get();
}

}  // namespace game::pending

/*
 * Keeps a map from identifier to a weak reference to a scene object. Register, Unregister and Get
 * treat an entry whose object has died as free, so a stale entry blocks nobody and needs no
 * separate cleanup.
 */
#include "world/actors/ActorRepositoryService.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

void LogNotFound(const std::string& id) {
    engine::log::Error("Actor with id " + id + " not found in repository");
}

}  // namespace

void ActorRepositoryService::Register(const std::string& id, engine::GameObject& object) {
    const auto found = actors_.find(id);
    if (found != actors_.end() && found->second) {
        // Registering the same object twice is harmless and stays silent; only a different live
        // object is reported.
        if (found->second.Get() != &object) {
            engine::log::Error("Actor with id " + id + " already exists in repository");
        }
        return;
    }
    // Reached for a new identifier or a dead entry, which is overwritten in place.
    actors_[id] = &object;
}

void ActorRepositoryService::Unregister(const std::string& id, const engine::GameObject& object) {
    const auto found = actors_.find(id);
    if (found == actors_.end()) {
        LogNotFound(id);
        return;
    }
    // A refused duplicate's destruction leaves the first object reachable.
    if (!found->second || found->second.Get() == &object) {
        actors_.erase(found);
    }
}

engine::GameObject* ActorRepositoryService::Get(const std::string& id) {
    const auto found = actors_.find(id);
    if (found == actors_.end() || !found->second) {
        LogNotFound(id);
        return nullptr;
    }
    return found->second.Get();
}

}  // namespace game

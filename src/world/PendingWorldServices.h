#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "foundation/binding/Placeholders.h"
#include "world/BuildingRoof.h"
#include "world/IBuildingVisibilityService.h"
#include "world/ICompassService.h"
#include "world/actors/IActorRepositoryService.h"
#include "world/waypoints/IWaypointManager.h"

// The world and map services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct RepairableFacade final : Placeholder<RepairableFacade> {};
struct LightService final : Placeholder<LightService, WithTick> {};
// Hides nothing, whatever it follows; answers the roof test for real.
struct BuildingVisibilityService final
    : Placeholder<BuildingVisibilityService, WithTick, Serves<IBuildingVisibilityService>> {
    void SetTargetTransform(engine::Transform&) override {}
    bool IsInBuilding(const engine::Transform& transform) override {
        return IsUnderBuilding(transform);
    }
};
// No scene has a waypoint manager yet.
struct WaypointManagerProvider final
    : Placeholder<WaypointManagerProvider, Serves<IWaypointManagerProvider>> {
    IWaypointManager* WaypointManager() override { return nullptr; }
};
struct WorldGambleChestRepository final : Placeholder<WorldGambleChestRepository> {};
struct WorldChestsService final : Placeholder<WorldChestsService> {};
struct WorldChestFactory final : Placeholder<WorldChestFactory, WithInit> {};
// Shows nothing; keeps every call in order ("Display 1", "Disable 1", "DisableAll", ...),
// each display numbered from 1.
struct CompassService final : Placeholder<CompassService, WithTick, Serves<ICompassService>> {
    engine::Task<std::string> Display(engine::Vector3) override {
        const std::string id = std::to_string(++displays);
        calls.push_back("Display " + id);
        return engine::Task<std::string>::FromResult(id);
    }
    void Disable(const std::string& id) override { calls.push_back("Disable " + id); }
    void DisableAll() override { calls.push_back("DisableAll"); }
    void Restart() override { calls.push_back("Restart"); }
    void Pause() override { calls.push_back("Pause"); }
    void Resume() override { calls.push_back("Resume"); }

    std::vector<std::string> calls;
    int displays = 0;
};
struct CompassFactory final : Placeholder<CompassFactory, WithInit> {};
struct CompassRepository final : Placeholder<CompassRepository> {};
using CompassInstaller = PlainInstaller<CompassService, CompassFactory, CompassRepository>;
// Keeps what each `UniqueId` registers, weakly, until the world's own repository lands.
struct ActorRepositoryService final
    : Placeholder<ActorRepositoryService, Serves<IActorRepositoryService>> {
    void Register(const std::string& id, engine::GameObject& object) override {
        if (const engine::GameObject* held = actors[id].Get(); held != nullptr && held != &object) {
            engine::log::Error("Actor with id " + id + " is registered again; the newer is kept");
        }
        actors[id] = &object;
    }
    void Unregister(const std::string& id, const engine::GameObject& object) override {
        const auto found = actors.find(id);
        if (found != actors.end() && found->second.Get() == &object) {
            actors.erase(found);
        }
    }
    engine::GameObject* Get(const std::string& id) override {
        const auto found = actors.find(id);
        if (found == actors.end() || !found->second) {
            engine::log::Error("Actor with id " + id + " not found in repository");
            return nullptr;
        }
        return found->second.Get();
    }
    std::map<std::string, engine::Ref<engine::GameObject>> actors;
};

}  // namespace game::pending

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/render/ShaderProperty.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/QuietAnalytics.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/map/LockTint.h"
#include "world/map/LockableController.h"
#include "world/map/Map.h"
#include "world/map/MapChunk.h"
#include "world/map/MapProvider.h"

namespace game::health_test {

using Journal = std::vector<std::string>;

class PlacedObjective : public engine::Component, public IObjectiveProgress {
public:
    bool Completed() const override { return completed; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return onCompleted; }
    void Complete() {
        completed = true;
        onCompleted.Raise("objective");
    }
    bool completed = false;
    engine::Event<const std::string&> onCompleted;
};

inline Journal* initJournal = nullptr;

struct RecordingNpc : StaticNpc {
    void Init(MapChunk&) override { initJournal->push_back("npc"); }
};
struct RecordingBuilding : BuildingBehaviour {
    void Init(MapChunk& chunk) override {
        BuildingBehaviour::Init(chunk);
        initJournal->push_back("building");
    }
};

class ChunkAnalytics : public test_support::QuietAnalytics {
public:
    void SendChunkUnlocked(MapType mapType, const std::vector<BuildingBehaviour*>& buildings,
                           int toolLevel) override {
        sent.push_back("chunk_unlocked " + std::to_string(static_cast<int>(mapType)) + " " +
                       std::to_string(buildings.size()) + " " + std::to_string(toolLevel));
    }
    Journal sent;
};

struct ToolAtThree : IHarvestToolUpgrade {
    int GetToolLevel() override { return 3; }
    bool IsMaxLevel() override { return false; }
};

// A map of chunks over the shipped decoration, each chunk with a resource among its lockable
// objects and a locked-area mesh.
class MapFixture : public ResourceFixture {
protected:
    MapFixture()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
              c.BindInterfacesTo<LockableController>();
              c.Bind<MapTypeProvider>().FromInstance(mapTypes);
              c.Bind<IHarvestToolUpgrade>().To<ToolAtThree>().FromInstance(tool);
              c.Bind<IAnalyticsService>().To<ChunkAnalytics>().FromInstance(analytics);
              c.Bind<MapProvider>().FromInstance(mapProvider);
          }) {
        configs.service.Load();
        initJournal = &journal;
        mapObject = scene.GetWorld().CreateGameObject("Map");
        map = mapObject->AddComponent<Map>();
        container.Instantiator().InjectGameObject(*mapObject);
    }
    ~MapFixture() override { initJournal = nullptr; }

    const DecorationConfig& Decoration() {
        return *configs.service.Database()->decorationConfig.Get();
    }

    struct Placed {
        MapChunk* chunk;
        ResourceBehaviour* resource;
        engine::MeshRenderer* lockedArea;
    };
    Placed PlaceChunk(const std::string& guid, PlacedObjective* objective, bool tinted = true,
                      bool forceLocked = false) {
        ResourceBehaviour& resource = MakeResource({.id = guid + "-pile"});
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Chunk " + guid);
        engine::GameObject* area = scene.GetWorld().CreateGameObject("Locked area");
        MapChunk* chunk = nullptr;
        engine::MeshRenderer* lockedArea = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            object->transform()->SetParent(mapObject->transform());
            resource.transform()->SetParent(object->transform());
            area->transform()->SetParent(object->transform());
            lockedArea = area->AddComponent<engine::MeshRenderer>();
            chunk = object->AddComponent<MapChunk>();
            chunk->Guid = guid;
            chunk->completeObjectiveToUnlock = objective;
            chunk->isObjectsTinted = tinted;
            chunk->forceLocked = forceLocked;
            chunk->lockedAreaMesh = lockedArea;
            chunk->chunkGameObjects.emplace_back(resource.gameObject());
            container.Instantiator().InjectGameObject(*object);
        }
        return {chunk, &resource, lockedArea};
    }
    // Frames with their tweens.
    void FadeFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            engine::TweenManager::Current().Update(dt, dt);
        }
    }
    PlacedObjective* MakeObjective() {
        return scene.GetWorld().CreateGameObject("Objective")->AddComponent<PlacedObjective>();
    }
    std::optional<engine::Color> ColorOf(ResourceBehaviour& resource) {
        engine::MaterialPropertyBlock block;
        resource.GetComponentInChildren<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color");
    }

    config_test::ServiceRig configs;
    MapTypeProvider mapTypes;
    ToolAtThree tool;
    ChunkAnalytics analytics;
    MapProvider mapProvider;
    Journal journal;
    engine::GameObject* mapObject = nullptr;
    Map* map = nullptr;
};

}  // namespace game::health_test

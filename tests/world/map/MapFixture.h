#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/QuietAnalytics.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"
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
struct RecordingLoot : engine::Component, IPlacedLootResource {
    void Init() override { initJournal->push_back("loot"); }
    std::string GrantedResourceKey() const override { return "Wood"; }
    engine::Transform& PlacedTransform() override { return *transform(); }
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

// Only the rewarded advertisement's readiness matters to a map.
struct RewardedAds : IVantrelWrapper {
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    bool RewardedAvailable(const std::string& placement) override {
        asked.push_back(placement);
        return ready;
    }
    void SendEvent(const std::string&, const std::string&) override {}
    bool ready = true;
    std::vector<std::string> asked;
};

struct ToolAtThree : public test_support::ToolLevelStub {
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
              c.Bind<IVantrelWrapper>().To<RewardedAds>().FromInstance(ads);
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
        engine::SpriteRenderer* plane;
        engine::SpriteRenderer* padlock;
    };
    Placed PlaceChunk(const std::string& guid, PlacedObjective* objective, bool tinted = true,
                      bool forceLocked = false) {
        ResourceBehaviour& resource = MakeResource({.id = guid + "-pile"});
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Chunk " + guid);
        engine::GameObject* area = scene.GetWorld().CreateGameObject("Locked area");
        MapChunk* chunk = nullptr;
        engine::MeshRenderer* lockedArea = nullptr;
        engine::SpriteRenderer* plane = nullptr;
        engine::SpriteRenderer* padlock = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            object->transform()->SetParent(mapObject->transform());
            resource.transform()->SetParent(object->transform());
            area->transform()->SetParent(object->transform());
            lockedArea = area->AddComponent<engine::MeshRenderer>();
            plane =
                scene.GetWorld().CreateGameObject("Plane")->AddComponent<engine::SpriteRenderer>();
            padlock = scene.GetWorld()
                          .CreateGameObject("Padlock")
                          ->AddComponent<engine::SpriteRenderer>();
            chunk = object->AddComponent<MapChunk>();
            chunk->Guid = guid;
            chunk->completeObjectiveToUnlock = objective;
            chunk->isObjectsTinted = tinted;
            chunk->forceLocked = forceLocked;
            chunk->lockedAreaMesh = lockedArea;
            chunk->lockedSpriteRenderer = plane;
            chunk->padlockSpriteRenderers.emplace_back(padlock);
            chunk->chunkGameObjects.emplace_back(resource.gameObject());
            container.Instantiator().InjectGameObject(*object);
        }
        return {chunk, &resource, lockedArea, plane, padlock};
    }
    // Frames with their tweens.
    void FadeFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            engine::TweenManager::Current().Update(dt, dt);
        }
    }
    // A child object of the chunk carrying T.
    template <typename T>
    T* PlaceIn(MapChunk& chunk, const std::string& name, bool active = true) {
        engine::GameObject* child = scene.GetWorld().CreateGameObject(name);
        auto dormant = scene.GetWorld().Dormant();
        child->transform()->SetParent(chunk.transform());
        child->SetActive(active);
        return child->AddComponent<T>();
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
    RewardedAds ads;
    MapProvider mapProvider;
    Journal journal;
    engine::GameObject* mapObject = nullptr;
    Map* map = nullptr;
};

}  // namespace game::health_test

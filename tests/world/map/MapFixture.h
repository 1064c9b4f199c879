/*
 * Declares the map test scene and the fakes it injects in place of services. Recording fakes keep
 * what they were told or asked in public lists, and others expose flags and events that a test
 * changes or raises itself. Scene objects made by the placing helpers belong to the test world, so
 * tests hold plain pointers to them. Components that record their Init share one journal, which
 * gives a single order across different types.
 */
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
#include "foundation/contracts/objectives/ICameraFocusEvents.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeSceneService.h"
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
    ~PlacedObjective() override;

    bool Completed() const override { return completed; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return onCompleted; }
    void Complete();
    // A test may set this directly to change the answer of Completed without telling listeners;
    // Complete does both.
    bool completed = false;
    engine::Event<const std::string&> onCompleted;
};

// Components are created by type through AddComponent and receive no journal of their own, so they
// reach it through this pointer. Being inline, it is one variable for all files that include the
// header. It is null outside a fixture's lifetime, and the recorders do not check it.
inline Journal* initJournal = nullptr;

// Its Init only records, so any link to a chunk has to come from elsewhere.
struct RecordingNpc : StaticNpc {
    ~RecordingNpc() override;
    void Init(MapChunk&) override;
};
struct RecordingLoot : engine::Component, IPlacedLootResource {
    ~RecordingLoot() override;
    void Init() override;
    std::string GrantedResourceKey() const override { return "Wood"; }
    engine::Transform& PlacedTransform() override { return *transform(); }
};
struct RecordingBuilding : BuildingBehaviour {
    ~RecordingBuilding() override;
    void Init(MapChunk& chunk) override;
};

class ChunkAnalytics : public test_support::QuietAnalytics {
public:
    ~ChunkAnalytics() override;

    void SendChunkUnlocked(MapType mapType, const std::vector<BuildingBehaviour*>& buildings,
                           int toolLevel) override;
    Journal sent;
};

// Only the rewarded advertisement's readiness matters to a map.
struct RewardedAds : IVantrelWrapper {
    ~RewardedAds() override;
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string& placement) override;
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    // Ready by default, so resource piles stay unless a test turns it off.
    bool ready = true;
    std::vector<std::string> asked;
};

struct ToolAtThree : public test_support::ToolLevelStub {
    ~ToolAtThree() override;
    int GetToolLevel() override { return 3; }
    bool IsMaxLevel() override { return false; }
};

// The scene's objectives by GUID; completing one does nothing else.
struct CompletedGuids : ISceneObjectives {
    ~CompletedGuids() override;
    bool IsObjectiveCompleted(const std::string& guid) override;
    void CompleteSceneObjectives(const std::string& objectiveId) override;
    // Changing the list raises nothing; the code under test finds out when it next asks.
    std::vector<std::string> completed;
};

struct CameraFocus : ICameraFocusEvents {
    ~CameraFocus() override;
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override { return started; }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return ended; }
    // Raised by the tests to start a camera pan; the event carries a reference, so the test must
    // supply a real transform.
    engine::Event<engine::Transform&> started;
    engine::Event<> ended;
};

// A map of chunks over the shipped decoration, each chunk with a resource among its lockable
// objects and a locked-area mesh.
class MapFixture : public ResourceFixture {
protected:
    MapFixture();
    ~MapFixture() override;

    const DecorationConfig& Decoration();

    // The pieces of one placed chunk. Plane and padlock are returned because they are not children
    // of the chunk, which knows them only through its fields.
    struct Placed {
        MapChunk* chunk;
        ResourceBehaviour* resource;
        engine::MeshRenderer* lockedArea;
        engine::SpriteRenderer* plane;
        engine::SpriteRenderer* padlock;
    };
    // With the defaults the chunk is tinted and follows its objective; forceLocked keeps it locked
    // even after completion.
    Placed PlaceChunk(const std::string& guid, PlacedObjective* objective, bool tinted = true,
                      bool forceLocked = false);
    // Frames with their tweens.
    void FadeFrames(int frames, float dt);
    // A child object of the chunk carrying T.
    template <typename T>
    T* PlaceIn(MapChunk& chunk, const std::string& name, bool active = true) {
        // The active state is set before the component is added, and the dormant scope lasts until
        // return, so the component does not wake under the wrong parent or state. Nothing is
        // injected here.
        engine::GameObject* child = scene.GetWorld().CreateGameObject(name);
        auto dormant = scene.GetWorld().Dormant();
        child->transform()->SetParent(chunk.transform());
        child->SetActive(active);
        return child->AddComponent<T>();
    }
    PlacedObjective* MakeObjective();
    std::optional<engine::Color> ColorOf(ResourceBehaviour& resource);

    config_test::ServiceRig configs;
    MapTypeProvider mapTypes;
    ToolAtThree tool;
    ChunkAnalytics analytics;
    RewardedAds ads;
    MapProvider mapProvider;
    test_support::FakeSceneService scenes;
    CompletedGuids objectives;
    CameraFocus cameraFocus;
    // Filled by the recorders and by test subscriptions such as the one on the resource's OnInit,
    // so both kinds of entry line up in one order.
    Journal journal;
    engine::GameObject* mapObject = nullptr;
    Map* map = nullptr;
};

}  // namespace game::health_test

#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/balance/QualityGrade.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/LootDropHolder.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/audiofx/ILootDropVfx.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/SceneInstance.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "support/FakeInventory.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/QuietItemsFactory.h"
#include "support/WaypointManagerStub.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/loot/PlacedLootDoubles.h"
#include "tests/player/core/CoreDoubles.h"
#include "ui/UiFixture.h"
#include "world/waypoints/IWaypointManager.h"

namespace game::loot_test {

// Each grant as "with-ui|now key amount source scale duration method".
class RecordingCollecting final : public IResourceCollecting {
public:
    ~RecordingCollecting() override;
    void CollectWithUi(const std::string& key, int amount, const engine::Vector3&,
                       std::string_view source, float targetScale, float duration,
                       std::function<void()>, ResourceCollectMethod method) override;
    void ImmediateCollect(const std::string& key, int amount, std::string_view source,
                          ResourceCollectMethod method) override;
    void ForceCollect() override { grants.push_back("force"); }
    static std::string Hundredths(float value);
    std::vector<std::string> grants;
};

using ManualRunner = test_support::ManualCoroutineRunner;

class RecordingPuffs final : public ILootDropVfx {
public:
    ~RecordingPuffs() override;
    void PlayAt(const engine::Vector3&) override { ++played; }
    int played = 0;
};

class RecordingFactory final : public test_support::QuietItemsFactory {
public:
    ~RecordingFactory() override;
    void Put(engine::Component& drop) override;
    int returned = 0;
};

// Each 2D sound as "event pitch volume delay", in hundredths.
class DelayedSounds final : public testing::FakeSounds {
public:
    ~DelayedSounds() override;
    void Play2D(std::string_view event, const engine::SoundParameters& parameters) override;
    std::vector<std::string> sounds;
    std::vector<float> delays;
};

// Each power-up granted as "damage" or "speed".
class PowerupCore final : public core_test::FakePlayerCore {
public:
    ~PowerupCore() override;
    class RecordingStats final : public core_test::FakeStats {
    public:
        ~RecordingStats() override;
        void PickupPowerup(bool damage, bool speed) override;
        std::vector<std::string> granted;
    };
    IPlayerStats& Stats() override { return recording; }
    RecordingStats recording;
};

// Each waypoint call as "add tag" or "remove tag".
class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    ~RecordingWaypoints() override;
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType type,
                     std::shared_ptr<const engine::Sprite>, bool) override;
    void RemoveWaypoint(const std::string& tag, bool) override;
    IWaypointManager* WaypointManager() override { return this; }
    std::vector<std::string> calls;
};

// Holds one resource of each key asked for; the pieces added are kept.
class StockInventory final : public test_support::FakeInventory {
public:
    ~StockInventory() override;
    Resource* GetResource(const std::string& key) override;
};

// Makes each piece with a fresh id, as the equipment factory does.
class CountingEquipmentFactory final : public IEquipmentFactory {
public:
    ~CountingEquipmentFactory() override;
    std::optional<Equipment> CreateEquipment(const std::string& configId,
                                             const QualityGrade& quality, int upgradeLevel,
                                             const std::optional<std::string>&) override;
    std::optional<Equipment> CreateEquipmentByTargetCP(const std::string&, int) override;
    int made = 0;
};

// A run that is a boss fight or not, as the test sets it; nothing else is asked.
class SetExpeditionType final : public IZonesQueries {
public:
    ~SetExpeditionType() override;
    bool IsInExpedition() const override { return true; }
    bool IsBossFight() const override { return bossFight; }
    int CurrentLevelNumber() override { return 1; }
    SpecificExpedition GetLastCompletedExpedition() override;
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName) override;
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName, int) override {
        return nullptr;
    }
    bool bossFight = false;
};

// Resource drops as the template makes them, over the shipped configuration, with the
// scene's collaborators recorded.
class LootFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    LootFixture();
    ~LootFixture() override;

    // A drop of kind T as its template makes it: a rigid body, a collider and the drop, with
    // what `extra` adds, injected before it wakes.
    template <typename T>
    T& MakeLoot(const std::function<void(engine::GameObject&, T&)>& extra = {}) {
        engine::GameObject* object = world.CreateGameObject("Drop");
        T* drop = nullptr;
        {
            auto dormant = world.Dormant();
            object->AddComponent<engine::Rigidbody>();
            object->AddComponent<engine::SphereCollider>();
            drop = object->AddComponent<T>();
            if (extra) {
                extra(*object, *drop);
            }
            container.Instantiator().InjectGameObject(*object);
        }
        return *drop;
    }
    ResourceLootDrop& MakeDrop();
    static ResourceLootDropSetup Wood(int amount = 2, float pickupAfterTime = -1.0F);
    // An object on the player's pickup layer.
    engine::Collider& Player();
    // The scene's player, not woken: only its place and health are read.
    void PlacePlayer(const engine::Vector3& at);
    void RunFor(float seconds);

    config_test::ServiceRig configs;
    engine::World world;
    engine::DiContainer container{world};
    DelayedSounds sounds;
    test_support::FakeSceneService scenes;
    LootDropHolder holder;
    RecordingCollecting collecting;
    ManualRunner runner;
    RecordingFactory factory;
    RecordingPuffs puffs;
    PowerupCore core;
    RecordingWaypoints waypoints;
    PlayerBehaviour* player = nullptr;
    StockInventory inventory;
    CountingEquipmentFactory pieces;
    SetExpeditionType expedition;
    engine::Canvas* canvas = world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    testing::FakeUiManager ui{*canvas};
    test_support::FakeLocalization localization;
    PlacedLootSaves saves;
    RecordingCheckpoints checkpoints;
    SetToolLevel tool;
};

}  // namespace game::loot_test

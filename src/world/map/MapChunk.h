#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"

namespace engine {
class MeshRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BuildingBehaviour;
class ICampBuilding;
class IEnemySpawnPoint;
class IRepairableBuilding;
class IResourceConverterBuilding;
class DecorationConfig;
class IAnalyticsService;
class IConfigsService;
class IHarvestToolUpgrade;
class IProduceSource;
class ILockable;
class ILockableController;
class IObjectiveProgress;
class IPlacedLootResource;
class IVantrelWrapper;
class MapTypeProvider;
class ResourceBehaviour;
class StaticNpc;

// One area of a map, locked until its objective completes (never, when force-locked). While
// locked its resources cannot be hit and, when tinted, its objects are tinted and its locked
// area shown; the objective's completion unlocks it with a fade, reported at once. It also
// initialises the objects in it: NPCs, resources, loot, then buildings; hides its resource piles
// for the scene when no rewarded advertisement is ready, and shows its hidable decoration.
class MapChunk : public engine::Component, public engine::IInjectable {
public:
    std::string Guid;
    // Its decoration on the hidable layer.
    std::vector<engine::Ref<engine::GameObject>> CachedHidableObjects;
    bool forceLocked = false;
    engine::Ref<IObjectiveProgress> completeObjectiveToUnlock;
    // Map-screen overlays: one shown only while locked, one whenever overlays are shown.
    engine::Ref<engine::GameObject> chunkLockedOverlay;
    engine::Ref<engine::GameObject> chunkPermanentOverlay;
    engine::Ref<engine::GameObject> lockedAreaHolder;
    engine::Ref<engine::SpriteRenderer> lockedSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> padlockSpriteRenderer;
    std::vector<engine::Ref<engine::SpriteRenderer>> padlockSpriteRenderers;
    engine::Ref<engine::MeshRenderer> lockedAreaMesh;
    // Without lock visuals it unlocks quietly: no fade, no event, no analytics.
    bool isObjectsTinted = true;
    // Its lockable objects (traders, resources, buildings, loot).
    std::vector<engine::Ref<engine::GameObject>> chunkGameObjects;

    static void Describe(engine::Schema<MapChunk>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILockableController& lockableController, IConfigsService& configsService,
                   MapTypeProvider& mapTypeProvider, IHarvestToolUpgrade& harvestToolUpgrade,
                   IAnalyticsService& analyticsService, IVantrelWrapper& vantrel);

    // Once; later calls do nothing.
    void Init();
    bool IsInitialized() const { return initialized_; }
    void SetUnlock(bool unlocked, bool doAnimation);
    void SetLocked(bool value, bool doAnimation);
    // Whether its objective is done (or it has none), whatever the lock state says.
    bool Unlocked() const;
    virtual bool IsChunkUnlocked() const { return !isLocked_; }
    const std::string& GetGuid() const { return Guid; }

    // Active ones only.
    std::vector<ResourceBehaviour*> GetResources() const;
    std::vector<BuildingBehaviour*> GetBuildings() const;
    std::vector<IRepairableBuilding*> GetReparableBuildings() const;
    std::vector<IEnemySpawnPoint*> GetEnemySpawners() const;
    // Inactive ones included.
    std::vector<ICampBuilding*> GetCamps() const;
    std::vector<IResourceConverterBuilding*> GetResourceConverters() const;
    // Inactive ones included.
    std::vector<IPlacedLootResource*> GetLootResources() const;
    std::vector<StaticNpc*> GetStaticNpcs() const;
    // Inactive ones too.
    std::vector<IProduceSource*> GetProduces() const;

    // Gathered by Init.
    const std::vector<ResourceBehaviour*>& ResourceBehaviours() const { return resources_; }
    const std::vector<BuildingBehaviour*>& BuildingBehaviours() const { return buildings_; }
    const std::vector<ICampBuilding*>& CampBehaviours() const { return camps_; }
    const std::vector<IResourceConverterBuilding*>& ResourceConverters() const {
        return converters_;
    }
    const std::vector<IRepairableBuilding*>& RepairableBuildingBehaviours() const {
        return repairables_;
    }
    const std::vector<IEnemySpawnPoint*>& EnemySpawners() const { return spawners_; }

    void SetLockedAreaMeshAlpha(float value);
    void DisplayLockedAreaMesh(bool state);
    void DisplayLockedAreaOverlay(bool state);
    void ToggleHidables(bool value);
    void ShowAllHidables() { ToggleHidables(true); }
    void HideAllHidables() { ToggleHidables(false); }

    engine::Event<>& OnInit() { return onInit_; }
    engine::Event<>& OnChunkUnlocked() { return onChunkUnlocked_; }

private:
    const DecorationConfig& Decoration() const;
    void ShowUnlock(bool doAnimation);
    void ShowLock();
    // The lock's sprites: the plane and every padlock, each if set.
    std::vector<engine::Ref<engine::SpriteRenderer>> LockSprites() const;
    void SetUpResourcePiles();

    ILockableController* lockableController_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IVantrelWrapper* vantrel_ = nullptr;
    bool isLocked_ = false;
    bool initialized_ = false;
    std::vector<engine::Ref<engine::Renderer>> meshRenderers_;
    std::vector<ILockable*> lockables_;
    std::vector<ResourceBehaviour*> resources_;
    std::vector<BuildingBehaviour*> buildings_;
    std::vector<ICampBuilding*> camps_;
    std::vector<IResourceConverterBuilding*> converters_;
    std::vector<IRepairableBuilding*> repairables_;
    std::vector<IEnemySpawnPoint*> spawners_;
    TweenGroup tweens_;
    engine::ScopedSubscription objectiveCompleted_;
    engine::Event<> onInit_;
    engine::Event<> onChunkUnlocked_;
};

}  // namespace game

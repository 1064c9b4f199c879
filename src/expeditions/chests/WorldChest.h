#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class LegacyAnimation;
class ParticleSystem;
}  // namespace engine

namespace game {

class IChallengesFacade;
class IChestRegistryService;
class IConfigsService;
class ICoroutineRunner;
class IInventory;
class IItemsFactory;
class IPlayerCoreFacade;
class ISaveDataService;
class ISounds;
class IWaypointManagerProvider;
class IWorldObjectsSaveService;
class PlayerProximityTrigger;
class ResourceBehaviour;

// An equipment chest standing on a resource of its object: closed it glows, shows a waypoint,
// is in the chest registry and keeps the resource unbreakable; once the player has stood by it
// it plays its open clip, throws equipment, scrap and maybe a perk booster, and after the clip
// shows its breakable model and frees the resource. The opening is saved at once and happens
// once: a second call (debug tools) and a reloaded level drop nothing.
class WorldChest : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kDropSource = "equipment_chest";
    static constexpr float kWaypointDelay = 0.1F;

    engine::Ref<engine::ParticleSystem> vfxOutline;
    engine::Ref<engine::ParticleSystem> vfxOpen;
    std::string openSE;  // empty: silent
    engine::Ref<engine::GameObject> destructibleModel;
    engine::Ref<engine::LegacyAnimation> openAnimation;
    int equipmentDropCount = 1;
    int scrapDropCount = 4;
    engine::Ref<PlayerProximityTrigger> proximityTrigger;

    engine::Event<> OnOpen;

    static void Describe(engine::Schema<WorldChest>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, IInventory& inventory,
                   IWorldObjectsSaveService& worldObjectsSaveService, IChallengesFacade& challenges,
                   IItemsFactory& itemsFactory, IChestRegistryService& chestRegistry,
                   IPlayerCoreFacade& playerCore, IWaypointManagerProvider& waypoints,
                   ICoroutineRunner& coroutineRunner, ISounds& sounds,
                   ISaveDataService& saveDataService);

    // Takes the resource it stands on and shows the saved state: closed, or opened.
    void Setup(ResourceBehaviour& targetResource);
    void Open();

    engine::GameObject* DestructibleModel() const { return destructibleModel.Get(); }
    bool IsOpened() const { return isOpened_; }
    ResourceBehaviour* Owner() const { return owner_.Get(); }
    // The template holds what a chest needs; names the first part missing, else empty.
    std::string MissingPart() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupClosed();
    void ApplyOpenedState();
    void AddWaypoint();
    void RemoveWaypoint();
    void StartDrops();
    float OpenClipLength() const;

    IConfigsService* configs_ = nullptr;
    IInventory* inventory_ = nullptr;
    IWorldObjectsSaveService* worldObjectsSave_ = nullptr;
    IChallengesFacade* challenges_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IChestRegistryService* chestRegistry_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IWaypointManagerProvider* waypoints_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    ISounds* sounds_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;

    engine::Ref<ResourceBehaviour> owner_;
    bool isOpened_ = false;
    bool registered_ = false;
    std::string waypointIdentifier_;
    engine::RoutineHandle openEnd_;
    engine::RoutineHandle waypointCreation_;
    engine::ScopedSubscription triggered_;
    engine::ScopedSubscription openedRemovesWaypoint_;
};

}  // namespace game

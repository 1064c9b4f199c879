/*
 * Ties a gamble chest in the world to its saved record, its popup, its waypoint and the state
 * machine that drives it. Construct receives the services and builds the machine; Setup then
 * stores the record id and the owner, finds the popup and enters the first state. From then on
 * Update ticks the machine until OnDestroy drops it. Enabling and disabling the component
 * registers and unregisters the chest.
 */
#include "expeditions/chests/WorldGambleChest.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/scene/GameObject.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "world/chests/IWorldGambleChestRepository.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

WorldGambleChestStateMachine::~WorldGambleChestStateMachine() = default;

void WorldGambleChest::Describe(engine::Schema<WorldGambleChest>& s) {
    s.Field("playerTrigger", &WorldGambleChest::playerTrigger);
    s.Field("playerProximityTrigger", &WorldGambleChest::playerProximityTrigger);
    s.Field("animator", &WorldGambleChest::animator);
    s.Field("chestSpinStartSound", &WorldGambleChest::chestSpinStartSound);
    s.Field("chestSpinTickSound", &WorldGambleChest::chestSpinTickSound);
    s.Field("chestSpinStopSound", &WorldGambleChest::chestSpinStopSound);
    s.Field("chestUnlockedSound", &WorldGambleChest::chestUnlockedSound);
    s.Field("chestTransformSound", &WorldGambleChest::chestTransformSound);
}

void WorldGambleChest::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WorldGambleChest::Construct);
}

// The services are kept as plain pointers and not owned. They are null until this runs, so
// OnEnable, Unregister and RemoveWaypoint test theirs first. Model and AddWaypoint do not test,
// and may only be called after injection.
void WorldGambleChest::Construct(IStatesFactory& statesFactory,
                                 IChestRegistryService& chestRegistryService,
                                 IWaypointManagerProvider& waypointManagerProvider,
                                 IWorldGambleChestRepository& repository) {
    chestRegistryService_ = &chestRegistryService;
    waypointManagerProvider_ = &waypointManagerProvider;
    repository_ = &repository;
    stateMachine_ = std::make_unique<WorldGambleChestStateMachine>(statesFactory);
}

// Both are defaulted here, where WorldGambleChestStateMachine is a complete type. The header only
// forward-declares it, and unique_ptr needs the full type to delete it.
WorldGambleChest::WorldGambleChest() = default;
WorldGambleChest::~WorldGambleChest() = default;

// Stops at the first gap, so a template without an animator and without a ResourceBehaviour
// reports only "animator". The last two parts are looked up on the game object because they are
// sibling components, not fields of this one.
std::string WorldGambleChest::MissingPart() const {
    if (!playerTrigger) {
        return "playerTrigger";
    }
    if (!playerProximityTrigger) {
        return "playerProximityTrigger";
    }
    if (!animator) {
        return "animator";
    }
    if (gameObject()->GetComponent<ResourceBehaviour>() == nullptr) {
        return "ResourceBehaviour";
    }
    if (gameObject()->GetComponent<ModularPopupDisplay>() == nullptr) {
        return "ModularPopupDisplay";
    }
    return {};
}

void WorldGambleChest::Setup(std::string modelId, ResourceBehaviour& ownerResourceBehaviour) {
    ownerResourceBehaviour_ = engine::Ref<ResourceBehaviour>(&ownerResourceBehaviour);
    ownerResourceBehaviour.ToggleIndestructible(true);
    modelId_ = std::move(modelId);
    // These two come last on purpose. The first state receives this chest as it is entered, so the
    // id behind Model(), the owner and the popup have to be in place by then.
    InitModularPopup();
    StartStateMachine();
}

// No display, a display without a popup and a popup of another class all end as null here and log
// the same error. Setup still starts the state machine afterwards, so users of ModularPopup() must
// expect null.
void WorldGambleChest::InitModularPopup() {
    const ModularPopupDisplay* display = gameObject()->GetComponent<ModularPopupDisplay>();
    auto* popup = display != nullptr
                      ? dynamic_cast<WorldGambleChestModularPopup*>(display->ModularPopup())
                      : nullptr;
    if (popup == nullptr) {
        engine::log::Error("WorldGambleChestModularPopup is missing on " + gameObject()->Name());
        return;
    }
    modularPopup_ = engine::Ref<WorldGambleChestModularPopup>(popup);
}

void WorldGambleChest::StartStateMachine() {
    if (stateMachine_ != nullptr) {
        stateMachine_->Enter<GambleChestDecideState>(engine::Ref<WorldGambleChest>(this));
    }
}

// Looks the record up by id at each call. Call it again after a wait instead of holding on to the
// reference.
WorldGambleChestModel& WorldGambleChest::Model() {
    return repository_->Get(modelId_);
}

// Null before Setup and again after OnDisable, which clears the reference.
ResourceBehaviour* WorldGambleChest::OwnerResourceBehaviour() const {
    return ownerResourceBehaviour_.Get();
}

WorldGambleChestModularPopup* WorldGambleChest::ModularPopup() const {
    return modularPopup_.Get();
}

// Each call makes a new id, and the id is the only handle for removal. An earlier waypoint is
// therefore removed first; overwriting its id would leave it in place with nothing to remove it
// by.
void WorldGambleChest::AddWaypoint() {
    if (!waypointIdentifier_.empty()) {
        RemoveWaypoint();
    }
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
    if (IWaypointManager* manager = waypointManagerProvider_->WaypointManager()) {
        manager->AddWaypoint(waypointIdentifier_, transform(), WaypointType::Chest, nullptr, false);
    }
}

void WorldGambleChest::RemoveWaypoint() {
    // The manager is fetched from the provider at each use and may be null, in which case there is
    // nothing to remove from.
    IWaypointManager* manager =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    if (!waypointIdentifier_.empty() && manager != nullptr) {
        manager->RemoveWaypoint(waypointIdentifier_, true);
    }
}

void WorldGambleChest::Unregister() {
    if (chestRegistryService_ != nullptr) {
        chestRegistryService_->Unregister(*this);
    }
}

// Pairs with the Unregister call in OnDisable, so a chest that is switched off and on again is
// registered again.
void WorldGambleChest::OnEnable() {
    if (chestRegistryService_ != nullptr) {
        chestRegistryService_->Register(*this);
    }
}

void WorldGambleChest::OnDisable() {
    Unregister();
    ownerResourceBehaviour_.Reset();
}

// Once the machine is gone, Update and StartStateMachine find null and do nothing.
void WorldGambleChest::OnDestroy() {
    stateMachine_.reset();
}

void WorldGambleChest::Update() {
    if (stateMachine_ != nullptr) {
        stateMachine_->Tick();
    }
}

}  // namespace game

/*
 * Runs one chest from its set-up through the opening to its opened look. Construct must deliver
 * the services before Setup, which looks up the resource's saved state and either shows the chest
 * opened, only marks it opened, or closes it and registers it. A closed chest waits for the
 * proximity trigger's event; Open then records the opening, starts the clip and the drops, and
 * schedules the change to the opened look, after which OnOpen is raised. The scheduled calls hold
 * a Ref to the chest and are stopped when it is destroyed.
 */
#include "expeditions/chests/WorldChest.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "expeditions/chests/ChestDrops.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void WorldChest::Describe(engine::Schema<WorldChest>& s) {
    s.Field("vfxOutline", &WorldChest::vfxOutline);
    s.Field("vfxOpen", &WorldChest::vfxOpen);
    s.Field("openSE", &WorldChest::openSE);
    s.Field("destructibleModel", &WorldChest::destructibleModel);
    s.Field("openAnimation", &WorldChest::openAnimation);
    // Zero is allowed and plans no drop of that kind, though the extra-equipment roll can still
    // add one piece.
    s.Field("equipmentDropCount", &WorldChest::equipmentDropCount).AtLeast(0);
    s.Field("scrapDropCount", &WorldChest::scrapDropCount).AtLeast(0);
    s.Field("proximityTrigger", &WorldChest::proximityTrigger);
}

void WorldChest::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WorldChest::Construct);
}

// Keeps plain pointers and owns none of the services, so they have to outlive the chest.
void WorldChest::Construct(IConfigsService& configs, IInventory& inventory,
                           IWorldObjectsSaveService& worldObjectsSaveService,
                           IChallengesFacade& challenges, IItemsFactory& itemsFactory,
                           IChestRegistryService& chestRegistry, IPlayerCoreFacade& playerCore,
                           IWaypointManagerProvider& waypoints, ICoroutineRunner& coroutineRunner,
                           ISounds& sounds, ISaveDataService& saveDataService) {
    configs_ = &configs;
    inventory_ = &inventory;
    worldObjectsSave_ = &worldObjectsSaveService;
    challenges_ = &challenges;
    itemsFactory_ = &itemsFactory;
    chestRegistry_ = &chestRegistry;
    playerCore_ = &playerCore;
    waypoints_ = &waypoints;
    coroutineRunner_ = &coroutineRunner;
    sounds_ = &sounds;
    saveDataService_ = &saveDataService;
}

// Covers the parts that set-up uses unchecked and the trigger that starts the opening. The
// particle effects and the sound are not reported, since the code that uses them copes without
// them.
std::string WorldChest::MissingPart() const {
    if (!openAnimation) {
        return "openAnimation";
    }
    if (!proximityTrigger) {
        return "proximityTrigger";
    }
    if (!destructibleModel) {
        return "destructibleModel";
    }
    if (gameObject()->GetComponent<ResourceBehaviour>() == nullptr) {
        return "ResourceBehaviour";
    }
    return {};
}

void WorldChest::Setup(ResourceBehaviour& targetResource) {
    owner_ = engine::Ref<ResourceBehaviour>(&targetResource);
    // The saved state is looked up by the resource's Id, so the resource must have been given its
    // id before Setup is called.
    isOpened_ = worldObjectsSave_->IsChestOpened(targetResource.Id);
    if (isOpened_) {
        ApplyOpenedState();
        return;
    }
    if (!targetResource.Alive()) {
        // Its resource was broken earlier in this level: the chest was opened then.
        isOpened_ = true;
        // Recorded so that a later Setup finds the chest opened in the save. This path leaves the
        // look alone and does not register the chest.
        worldObjectsSave_->AddToOpenChests(targetResource.Id);
        return;
    }
    SetupClosed();
}

void WorldChest::SetupClosed() {
    // Keeps the resource from being broken while the chest is closed; ApplyOpenedState lifts this
    // again.
    owner_->ToggleIndestructible(true);
    destructibleModel->SetActive(false);
    openAnimation->gameObject()->SetActive(true);
    if (engine::ParticleSystem* outline = vfxOutline.Get()) {
        outline->Play(true);
    }
    // The callback holds a Ref instead of a bare this, as the chest may be gone when the delay
    // ends. The handle lets OnDestroy cancel it.
    waypointCreation_ =
        coroutineRunner_->Delay(kWaypointDelay, [self = engine::Ref<WorldChest>(this)] {
            if (WorldChest* chest = self.Get()) {
                chest->AddWaypoint();
            }
        });
    chestRegistry_->Register(*this);
    registered_ = true;
}

// Reached from Setup for a chest saved as opened and from the delayed call in Open. The parts are
// tested one by one, because by the time the clip has ended some may be gone.
void WorldChest::ApplyOpenedState() {
    if (engine::LegacyAnimation* animation = openAnimation.Get()) {
        animation->gameObject()->SetActive(false);
    }
    if (ResourceBehaviour* owner = owner_.Get()) {
        owner->ToggleIndestructible(false);
    }
    if (engine::GameObject* model = destructibleModel.Get()) {
        model->SetActive(true);
    }
    if (PlayerProximityTrigger* trigger = proximityTrigger.Get()) {
        trigger->ToggleAllowedToOpen(false);
    }
    // A chest that was saved as opened comes here without ever having been registered, so the
    // registry has to accept a chest it does not hold.
    chestRegistry_->Unregister(*this);
    registered_ = false;
}

void WorldChest::AddWaypoint() {
    // An earlier waypoint is removed under its old identifier before a new one replaces it;
    // afterwards that identifier would be lost.
    if (!waypointIdentifier_.empty()) {
        RemoveWaypoint();
    }
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
    if (IWaypointManager* manager = waypoints_->WaypointManager()) {
        manager->AddWaypoint(waypointIdentifier_, transform(), WaypointType::Chest, nullptr, false);
        // The waypoint goes when OnOpen is raised, which is after the clip and not at the start of
        // the opening.
        openedRemovesWaypoint_ = engine::ScopedSubscription(OnOpen, [this] { RemoveWaypoint(); });
    }
}

void WorldChest::RemoveWaypoint() {
    if (IWaypointManager* manager = waypoints_->WaypointManager()) {
        manager->RemoveWaypoint(waypointIdentifier_, true);
    }
    openedRemovesWaypoint_.Reset();
}

// Measures the first clip, the same one Open plays. A missing clip and a negative or non-finite
// length give 0, so the opened look then follows without a wait for the animation.
float WorldChest::OpenClipLength() const {
    const engine::LegacyAnimation* animation = openAnimation.Get();
    if (animation == nullptr || animation->clips.empty() ||
        animation->clips.front().Get() == nullptr) {
        return 0.0F;
    }
    const float length = animation->clips.front().Get()->length;
    return std::isfinite(length) ? std::max(length, 0.0F) : 0.0F;
}

void WorldChest::Open() {
    if (isOpened_ || !owner_) {
        return;  // opened already (debug tools call every chest), or never set up
    }
    // Set before anything else, so a second call during the clip returns at once instead of
    // dropping twice.
    isOpened_ = true;
    worldObjectsSave_->AddToOpenChests(owner_->Id);
    // Saved before anything drops: a crash from here on cannot offer the drops again.
    saveDataService_->SaveLocalProgress(true);
    engine::log::Info("[WorldChest] " + owner_->Id + " opened");

    if (engine::LegacyAnimation* animation = openAnimation.Get();
        animation != nullptr && !animation->clips.empty() && animation->clips.front().Get()) {
        animation->Play(animation->clips.front().Get()->name);
    }
    if (engine::ParticleSystem* outline = vfxOutline.Get()) {
        // Switching the object off also hides particles that are still alive, which stopping the
        // emission alone would not do.
        outline->gameObject()->SetActive(false);
    }
    if (engine::ParticleSystem* burst = vfxOpen.Get()) {
        burst->Play(true);
    }
    if (!openSE.empty()) {
        sounds_->PlayAt(openSE, transform()->Position());
    }
    StartDrops();
    // OnOpen comes after ApplyOpenedState, so listeners find the breakable model shown and the
    // chest out of the registry. If the chest is destroyed during the clip neither happens, but
    // the opening is already saved.
    openEnd_ = coroutineRunner_->Delay(OpenClipLength(), [self = engine::Ref<WorldChest>(this)] {
        if (WorldChest* chest = self.Get()) {
            chest->ApplyOpenedState();
            chest->OnOpen.Raise();
        }
    });
    challenges_->IncreaseTrigger(ChallengeTrigger::Open_World_Chests, 1);
}

void WorldChest::StartDrops() {
    // The values follow the field order of ChestDrops. Position and forward have the same type, so
    // swapping them would still compile.
    const ChestDrops drops{configs_,    itemsFactory_,           inventory_,
                           playerCore_, transform()->Position(), transform()->Forward(),
                           kDropSource};
    // The tasks are not awaited, so equipment and scrap fall side by side while the clip plays.
    // With the default counts that is one piece of equipment, or two after a lucky roll, and four
    // of scrap.
    drops.DropEquipment(equipmentDropCount).Forget();
    drops.DropScrap(scrapDropCount).Forget();
    if (drops.RollPerkBoosterAmount() > 0) {
        drops.DropPerkBoosters(1).Forget();
    }
}

void WorldChest::OnEnable() {
    if (PlayerProximityTrigger* trigger = proximityTrigger.Get()) {
        // The trigger may fire before Setup has run; Open then returns, as there is no owner yet.
        // The callback captures a bare this, so OnDisable has to end the subscription.
        triggered_ = engine::ScopedSubscription(trigger->OnTrigger, [this] { Open(); });
    }
}

void WorldChest::OnDisable() {
    triggered_.Reset();
    openedRemovesWaypoint_.Reset();
}

void WorldChest::OnDestroy() {
    // Null when the chest is destroyed without Construct having run.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(waypointCreation_);
        coroutineRunner_->Stop(openEnd_);
    }
    // Skips a chest that has already left the registry through ApplyOpenedState.
    if (registered_ && chestRegistry_ != nullptr) {
        chestRegistry_->Unregister(*this);
    }
}

}  // namespace game

/*
 * Runs the locked and unlocked state of one map chunk. Init gathers and starts the chunk's
 * content, sets the first state without animation and subscribes to the objective that unlocks it.
 * Changes of state go through SetUnlock, which uses SetLocked for tints and resources and then
 * ShowUnlock or ShowLock for the area mesh and sprites. The chunk's own fades are put in tweens_,
 * while those of lockable objects belong to the lockable controller.
 */
#include "world/map/MapChunk.h"

#include <memory>

#include "config/IConfigsService.h"
#include "config/records/DecorationConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/combat/IEnemySpawnPoint.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"
#include "foundation/contracts/economy/IProduceSource.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/hub/IResourceConverterBuilding.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourcePile.h"
#include "world/map/ILockable.h"
#include "world/map/LockTint.h"
#include "world/map/LockableController.h"

namespace game {

void MapChunk::Describe(engine::Schema<MapChunk>& s) {
    s.Field("Guid", &MapChunk::Guid);
    s.Field("CachedHidableObjects", &MapChunk::CachedHidableObjects);
    s.Field("forceLocked", &MapChunk::forceLocked);
    s.Field("completeObjectiveToUnlock", &MapChunk::completeObjectiveToUnlock);
    s.Field("chunkLockedOverlay", &MapChunk::chunkLockedOverlay);
    s.Field("chunkPermanentOverlay", &MapChunk::chunkPermanentOverlay);
    s.Field("lockedAreaHolder", &MapChunk::lockedAreaHolder);
    s.Field("lockedSpriteRenderer", &MapChunk::lockedSpriteRenderer);
    s.Field("padlockSpriteRenderer", &MapChunk::padlockSpriteRenderer);
    s.Field("padlockSpriteRenderers", &MapChunk::padlockSpriteRenderers);
    s.Field("lockedAreaMesh", &MapChunk::lockedAreaMesh);
    s.Field("isObjectsTinted", &MapChunk::isObjectsTinted);
    s.Field("chunkGameObjects", &MapChunk::chunkGameObjects);
}

void MapChunk::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapChunk::Construct);
}

void MapChunk::Construct(ILockableController& lockableController, IConfigsService& configsService,
                         MapTypeProvider& mapTypeProvider, IHarvestToolUpgrade& harvestToolUpgrade,
                         IAnalyticsService& analyticsService, IVantrelWrapper& vantrel) {
    lockableController_ = &lockableController;
    configsService_ = &configsService;
    mapTypeProvider_ = &mapTypeProvider;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    analyticsService_ = &analyticsService;
    vantrel_ = &vantrel;
}

// Without an injected config service the defaults are used with no log entry. A missing database
// or decoration is dealt with by ChunkDecoration, which logs it.
const DecorationConfig& MapChunk::Decoration() const {
    static const DecorationConfig kNone;
    return configsService_ != nullptr ? ChunkDecoration(*configsService_) : kNone;
}

// The order matters: lockables_, buildings_ and meshRenderers_ must be filled before SetUnlock,
// which tints the first and last and passes the buildings to analytics. A second call does
// nothing.
void MapChunk::Init() {
    if (initialized_) {
        return;
    }
    camps_ = GetCamps();
    converters_ = GetResourceConverters();
    repairables_ = GetReparableBuildings();
    spawners_ = GetEnemySpawners();
    lockables_ = gameObject()->GetComponentsInChildren<ILockable>(true);
    for (StaticNpc* npc : GetStaticNpcs()) {
        // Captures a reference to the chunk instead of a plain pointer, so the test answers false
        // once the chunk is gone.
        npc->AssignChunk(*this, [chunk = engine::Ref<MapChunk>(this)] {
            return chunk && chunk.Get()->Unlocked();
        });
        npc->Init(*this);
    }
    resources_ = GetResources();
    for (ResourceBehaviour* resource : resources_) {
        resource->Init();
    }
    for (IPlacedLootResource* loot : GetLootResources()) {
        loot->Init();
    }
    buildings_ = GetBuildings();
    for (BuildingBehaviour* building : buildings_) {
        building->Init(*this);
    }
    // Collects the mesh renderers that SetLocked tints. Empty entries in the scene's list are
    // skipped.
    for (const engine::Ref<engine::GameObject>& object : chunkGameObjects) {
        if (object) {
            for (engine::MeshRenderer* renderer :
                 object->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                meshRenderers_.emplace_back(renderer);
            }
        }
    }
    // Start-up passes false for the animation, so the fades get a duration of 0.
    SetUnlock(Unlocked(), false);
    if (IObjectiveProgress* objective = completeObjectiveToUnlock.Get()) {
        // The holder is touched only when the chunk has an objective: completed hides it, open
        // shows it.
        if (engine::GameObject* holder = lockedAreaHolder.Get()) {
            holder->SetActive(!Unlocked());
        }
        // Completion asks for an animated unlock, but SetUnlock can still turn that down when
        // forceLocked is set.
        objectiveCompleted_ =
            engine::ScopedSubscription(objective->OnObjectiveCompleted(),
                                       [this](const std::string&) { SetUnlock(true, true); });
    }
    SetUpResourcePiles();
    ToggleHidables(true);
    // Set before the event, so a listener that calls Init again returns at the first check.
    initialized_ = true;
    onInit_.Raise();
}

// Looks at the objective alone, and a chunk without one counts as unlocked. The forceLocked flag
// is applied in SetUnlock and does not change this answer.
bool MapChunk::Unlocked() const {
    const IObjectiveProgress* objective = completeObjectiveToUnlock.Get();
    return objective == nullptr || objective->Completed();
}

void MapChunk::SetUnlock(bool unlocked, bool doAnimation) {
    // Overrides the request before the comparison below, so a chunk that is forced and already
    // locked returns there without any effect.
    if (forceLocked) {
        unlocked = false;
    }
    // Lets only real changes through. With isLocked_ true, a request for true compares true with
    // false and goes on; repeating it compares true with true and returns, so the unlock event and
    // the analytics report are not sent twice.
    if (unlocked == !isLocked_) {
        return;
    }
    isLocked_ = !unlocked;
    if (isObjectsTinted && lockableController_ != nullptr) {
        if (unlocked) {
            lockableController_->UnlockObjects(lockables_, 0.0F);
        } else {
            lockableController_->LockObjects(lockables_);
        }
    }
    SetLocked(!unlocked, doAnimation);
    // A chunk whose objects are not tinted has its resources updated by SetLocked and stops here,
    // so the mesh, the sprites, the unlock event and the report belong to tinted chunks.
    if (!isObjectsTinted) {
        return;
    }
    if (unlocked) {
        ShowUnlock(doAnimation);
    } else {
        ShowLock();
    }
}

// Decided once, at start: a pile hidden here stays hidden even when an advertisement gets ready.
void MapChunk::SetUpResourcePiles() {
    // A missing wrapper is treated like an advertisement that is not available: the piles are
    // hidden.
    if (vantrel_ != nullptr && vantrel_->RewardedAvailable(ResourcePile::kRewardedPlacement)) {
        return;
    }
    for (ResourcePile* pile : gameObject()->GetComponentsInChildren<ResourcePile>(false)) {
        pile->gameObject()->SetActive(false);
    }
}

// The plane's sprite comes first, then the padlocks. Entries may be empty references, which both
// users of the list skip.
std::vector<engine::Ref<engine::SpriteRenderer>> MapChunk::LockSprites() const {
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites{lockedSpriteRenderer,
                                                             padlockSpriteRenderer};
    sprites.insert(sprites.end(), padlockSpriteRenderers.begin(), padlockSpriteRenderers.end());
    return sprites;
}

void MapChunk::ShowUnlock(bool doAnimation) {
    const float duration = doAnimation ? Decoration().chunkUnlockAnimationTime : 0.0F;
    // The mesh has to be active for its fade to be seen; it is switched off when the tween
    // completes.
    DisplayLockedAreaMesh(true);
    // Shared because the tween's getter and setter outlive this call.
    auto alpha = std::make_shared<float>(1.0F);
    SetLockedAreaMeshAlpha(1.0F);
    // Both callbacks use this as a plain pointer, so they test the watch first: the tween may
    // still run when the chunk is gone. The alpha goes from 1 to 0.
    tweens_.Add(engine::TweenManager::Current()
                    .To<float>([alpha] { return *alpha; },
                               [this, alpha, watch = Watch()](const float& next) {
                                   *alpha = next;
                                   if (!watch.Expired()) {
                                       SetLockedAreaMeshAlpha(next);
                                   }
                               },
                               0.0F, duration)
                    .OnComplete([this, watch = Watch()] {
                        if (!watch.Expired()) {
                            DisplayLockedAreaMesh(false);
                        }
                    }));
    for (const engine::Ref<engine::SpriteRenderer>& sprite : LockSprites()) {
        StartSpriteFadeOut(sprite, duration, tweens_);
    }
    // Raised as the fades start, not when they end, so a listener may still find the mesh visible.
    onChunkUnlocked_.Raise();
    if (analyticsService_ != nullptr) {
        // Missing providers do not hold back the report: the map type is then Unknown and the tool
        // level 0.
        analyticsService_->SendChunkUnlocked(
            mapTypeProvider_ != nullptr ? mapTypeProvider_->MapType() : MapType::Unknown,
            buildings_, harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetToolLevel() : 0);
    }
}

// Puts back what an unlock takes away: the mesh is opaque and active again, and the sprites regain
// their full colours from the decoration.
void MapChunk::ShowLock() {
    SetLockedAreaMeshAlpha(1.0F);
    DisplayLockedAreaMesh(true);
    const DecorationConfig& decoration = Decoration();
    for (const engine::Ref<engine::SpriteRenderer>& sprite : LockSprites()) {
        if (engine::SpriteRenderer* live = sprite.Get()) {
            // The plane is told from the padlocks by comparing pointers, as they share one list
            // but take different colours.
            live->SetColor(static_cast<engine::Color>(live == lockedSpriteRenderer.Get()
                                                          ? decoration.chunkPlaneHiddenColor
                                                          : decoration.chunkObjectsPadlockColor));
        }
    }
}

void MapChunk::SetLocked(bool value, bool doAnimation) {
    // Lockable objects lose their tint with a duration of 0 even when doAnimation is set; the
    // animated time applies to the chunk's own mesh renderers further down.
    if (isObjectsTinted && lockableController_ != nullptr) {
        if (value) {
            lockableController_->LockObjects(lockables_);
        } else {
            lockableController_->UnlockObjects(lockables_, 0.0F);
        }
    }
    // Done before the tint check, so resources follow the lock in untinted chunks as well.
    for (const engine::Ref<engine::GameObject>& object : chunkGameObjects) {
        if (ResourceBehaviour* resource =
                object ? object->GetComponent<ResourceBehaviour>() : nullptr) {
            resource->SetLocked(value);
        }
    }
    if (!isObjectsTinted) {
        return;
    }
    const DecorationConfig& decoration = Decoration();
    if (value) {
        for (const engine::Ref<engine::Renderer>& renderer : meshRenderers_) {
            if (engine::Renderer* live = renderer.Get()) {
                ApplyLockedTint(*live, decoration);
            }
        }
        return;
    }
    // With an animation time of 1.5, an animated unlock fades over 1.5 and the one at start-up
    // over 0.
    const float duration = doAnimation ? decoration.chunkUnlockAnimationTime : 0.0F;
    for (const engine::Ref<engine::Renderer>& renderer : meshRenderers_) {
        StartUnlockTint(renderer, decoration, duration, tweens_);
    }
}

void MapChunk::SetLockedAreaMeshAlpha(float value) {
    if (engine::MeshRenderer* mesh = lockedAreaMesh.Get()) {
        SetAlpha(*mesh, value);
    }
}

void MapChunk::DisplayLockedAreaMesh(bool state) {
    if (engine::MeshRenderer* mesh = lockedAreaMesh.Get()) {
        mesh->gameObject()->SetActive(state);
    }
}

void MapChunk::DisplayLockedAreaOverlay(bool state) {
    if (engine::GameObject* permanent = chunkPermanentOverlay.Get()) {
        permanent->SetActive(state);
    }
    if (engine::GameObject* locked = chunkLockedOverlay.Get()) {
        // The locked overlay needs both conditions. With state true and the objective completed,
        // the permanent overlay is on and this one off; with state false both are off.
        locked->SetActive(state && !Unlocked());
    }
}

void MapChunk::ToggleHidables(bool value) {
    for (const engine::Ref<engine::GameObject>& hidable : CachedHidableObjects) {
        if (hidable) {
            hidable->SetActive(value);
        }
    }
}

// Searches the children anew at each call. Init keeps one result in resources_, so a resource
// added later is found here but is missing from that list.
std::vector<ResourceBehaviour*> MapChunk::GetResources() const {
    return gameObject()->GetComponentsInChildren<ResourceBehaviour>(false);
}

std::vector<BuildingBehaviour*> MapChunk::GetBuildings() const {
    return gameObject()->GetComponentsInChildren<BuildingBehaviour>(false);
}

std::vector<IRepairableBuilding*> MapChunk::GetReparableBuildings() const {
    return gameObject()->GetComponentsInChildren<IRepairableBuilding>(false);
}

std::vector<IEnemySpawnPoint*> MapChunk::GetEnemySpawners() const {
    return gameObject()->GetComponentsInChildren<IEnemySpawnPoint>(false);
}

std::vector<ICampBuilding*> MapChunk::GetCamps() const {
    return gameObject()->GetComponentsInChildren<ICampBuilding>(true);
}

std::vector<IResourceConverterBuilding*> MapChunk::GetResourceConverters() const {
    return gameObject()->GetComponentsInChildren<IResourceConverterBuilding>(true);
}

// Init starts the loot found here but does not keep the list.
std::vector<IPlacedLootResource*> MapChunk::GetLootResources() const {
    return gameObject()->GetComponentsInChildren<IPlacedLootResource>(true);
}

std::vector<StaticNpc*> MapChunk::GetStaticNpcs() const {
    return gameObject()->GetComponentsInChildren<StaticNpc>(true);
}

// Not used by Init, so produce sources are neither cached nor started by the chunk.
std::vector<IProduceSource*> MapChunk::GetProduces() const {
    return gameObject()->GetComponentsInChildren<IProduceSource>(true);
}

}  // namespace game

/*
 * Grants picked-up resources either at once or when a visual or a timer finishes. CollectWithUi
 * chooses the path: an icon flying to the HUD for the inventory, a delayed operation for the nest,
 * or an immediate credit when there is no UI to use. All paths end in the four-argument
 * ImmediateCollect, the only place that changes a balance. Icons in flight and delayed operations
 * wait in two lists, which ForceCollect empties. A scene change or a quit sets a flag first and
 * then forces the collection, so later requests skip the lists.
 */
#include "economy/collecting/ResourceCollecting.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/Resource.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourceCurrency.h"

namespace game {

namespace {

// Reached for a method value that no switch case handles. A value of 7, for example, throws
// "Resource collect method 7 not implemented". The switches have no default, which lets the
// compiler warn when a new enumerator is left out.
[[noreturn]] void ThrowNotImplemented(ResourceCollectMethod method) {
    throw std::logic_error("Resource collect method " + std::to_string(static_cast<int>(method)) +
                           " not implemented");
}

}  // namespace

// The three vectors carry optional dependencies: the first element is used, and an empty vector
// becomes a null pointer that later code checks. The two subscriptions are the last members, so
// they are built after the lists and the flag their handlers use, and are destroyed before them.
ResourceCollecting::ResourceCollecting(IInventory& inventory, UIManagerProvider& uiManagerProvider,
                                       std::vector<IZombieNestsGameplayFacade*> nests,
                                       IConfigsService& configsService,
                                       ICoroutineRunner& coroutineRunner,
                                       ISceneService& sceneService,
                                       std::vector<ISpriteFlight*> spriteFlights,
                                       std::vector<MutagenFlightDialog*> mutagenDialogs)
    : inventory_(inventory),
      uiManagerProvider_(uiManagerProvider),
      nest_(nests.empty() ? nullptr : nests.front()),
      configsService_(configsService),
      coroutineRunner_(coroutineRunner),
      spriteFlight_(spriteFlights.empty() ? nullptr : spriteFlights.front()),
      mutagenDialog_(mutagenDialogs.empty() ? nullptr : mutagenDialogs.front()),
      sceneChange_(sceneService.OnSceneChangeStarted(), [this] { OnSceneEnding(); }),
      quit_(engine::Application::OnQuit(), [this] { OnSceneEnding(); }) {}

// The scene's icons and delay routines end with it: what is pending is made now.
void ResourceCollecting::OnSceneEnding() {
    // Set before the flush, because a callback run by ForceCollect may call CollectWithUi again.
    // With the flag up that call credits at once instead of starting a new flight. The flag is not
    // cleared again in this class.
    sceneEnding_ = true;
    ForceCollect();
}

void ResourceCollecting::CollectWithUi(const std::string& key, int amount,
                                       const engine::Vector3& from, std::string_view source,
                                       float targetScale, float duration,
                                       std::function<void()> onCollected,
                                       ResourceCollectMethod method) {
    IUIManager* ui = sceneEnding_ ? nullptr : uiManagerProvider_.UIManager;
    // The HUD is looked up only for the inventory. A nest pickup needs the UI but not this dialog,
    // so a missing HUD does not cut its delay short.
    auto* hud = ui != nullptr && method == ResourceCollectMethod::Inventory
                    ? ui->GetDialog<GameplayDialog>()
                    : nullptr;
    if (ui == nullptr || (method == ResourceCollectMethod::Inventory && hud == nullptr)) {
        ImmediateCollect(key, amount, source, method);
        if (onCollected) {
            onCollected();
        }
        return;
    }
    switch (method) {
        case ResourceCollectMethod::Inventory: {
            // The callback can outlive this call, so it holds its own copies of the key and the
            // source; a string_view kept until landing could point to freed text. The credit comes
            // before onCollected, which may thus rely on the new balance.
            ResourceCurrency* icon = hud->MoveCurrencyWorldToUIPos(
                from, key, targetScale,
                [this, key, amount, source = std::string(source),
                 onCollected = std::move(onCollected)] {
                    ImmediateCollect(key, amount, source, ResourceCollectMethod::Inventory);
                    if (onCollected) {
                        onCollected();
                    }
                },
                duration);
            // The returned pointer can be null, and only a real icon is tracked.
            if (icon != nullptr) {
                collectingResources_.emplace_back(icon);
            }
            return;
        }
        case ResourceCollectMethod::ZombieNestsStorage:
            // Scheduled before the sprites are tried, so a flight that cannot start leaves the
            // credit in place. This path uses the fixed delay of 1 second and ignores targetScale
            // and duration.
            CollectWithDelay(kMutagenDelay, key, amount, source, method, std::move(onCollected));
            if (nest_ != nullptr) {  // without a nest nothing is credited, so nothing flies
                FlyMutagen(*ui, key, amount, from);
            }
            return;
    }
    ThrowNotImplemented(method);
}

void ResourceCollecting::FlyMutagen(const IUIManager& ui, const std::string& key, int amount,
                                    const engine::Vector3& from) {
    // A dynamic_cast of a null pointer gives null, so a dialog that is not found and one that is
    // no flight target both count as a missing gauge.
    const auto* gauge =
        mutagenDialog_ != nullptr
            ? dynamic_cast<const IMutagenFlightTarget*>(ui.FindDialog(mutagenDialog_->dialog.type))
            : nullptr;
    const auto config = configsService_.GetResourceBaseConfig(key);
    // All three are needed for a flight. The message names just the first one missing, in the
    // order gauge, configuration, sprite flight.
    if (gauge == nullptr || config == nullptr || spriteFlight_ == nullptr) {
        engine::log::Error(std::string("ResourceCollecting: ") + std::to_string(amount) + " \"" +
                           key + "\" do not fly: the scene has no " +
                           (gauge == nullptr    ? "mutagen gauge"
                            : config == nullptr ? "configuration of the resource"
                                                : "sprite flight") +
                           "; they are credited without the flight");
        return;
    }
    SpriteFlightData::Shape shape;
    shape.spawnPosition = ui.ConvertWorldToUISpace(from).uiPosition;
    shape.targetPosition = gauge->MutagenFlightTarget();
    shape.sprite = config->sprite;
    shape.flightType = FlightType::FromWorld;
    shape.spawnSound = config->spawnSpriteSound;
    shape.countSound = config->countSoundSE;
    spriteFlight_->Show(SpriteFlightData::WithSolidAmount(std::move(shape), amount,
                                                          std::numeric_limits<int>::max()));
}

void ResourceCollecting::ImmediateCollect(const std::string& key, int amount,
                                          std::string_view source, ResourceCollectMethod method) {
    // The nest takes only the amount; key and source matter just to the inventory. When the
    // resource or the nest is missing, the error is logged and the function returns normally, so a
    // caller still goes on to run its onCollected.
    switch (method) {
        case ResourceCollectMethod::Inventory:
            if (Resource* resource = inventory_.GetResource(key)) {
                resource->Add(amount, source);
            } else {
                engine::log::Error("ResourceCollecting: no resource " + key + "; " +
                                   std::to_string(amount) + " collected from " +
                                   std::string(source) + " are lost");
            }
            return;
        case ResourceCollectMethod::ZombieNestsStorage:
            if (nest_ == nullptr) {
                engine::log::Error(
                    "ResourceCollecting: zombieNestsGameplayFacade is null, cannot collect "
                    "mutagen");
                return;
            }
            nest_->GameplayProgress().AccumulateMutagen(amount);
            return;
    }
    ThrowNotImplemented(method);
}

std::string ResourceCollecting::CollectWithDelay(float delay, const std::string& key, int amount,
                                                 std::string_view source,
                                                 ResourceCollectMethod method,
                                                 std::function<void()> onCollected) {
    std::string id = engine::Guid::NewGuid().ToString();
    CollectOperation operation{
        id, key, amount, std::string(source), method, {}, std::move(onCollected)};
    // The routine captures the id and not a position, since erasing other operations shifts the
    // elements of the vector. It must not fire inside this call: the operation is stored on the
    // next line, and an earlier lookup would not find it.
    operation.routine = coroutineRunner_.Delay(delay, [this, id] { ImmediateCollect(id); });
    collectOperations_.push_back(std::move(operation));
    return id;
}

void ResourceCollecting::ImmediateCollect(const std::string& operationId) {
    const auto found = std::ranges::find_if(
        collectOperations_,
        [&](const CollectOperation& operation) { return operation.id == operationId; });
    if (found == collectOperations_.end()) {
        engine::log::Error("ResourceCollecting: Operation with id " + operationId + " not found");
        return;
    }
    // Taken out of the list before anything is credited, so a callback that re-enters the
    // collector cannot credit it twice. The argument may refer to the id inside this very element,
    // as it does in ForceCollect, so operationId must not be read from here on.
    CollectOperation operation = std::move(*found);
    collectOperations_.erase(found);
    // When the credit is forced early the routine is still waiting; left running, it would look up
    // an id that is gone and log an error.
    coroutineRunner_.Stop(operation.routine);
    ImmediateCollect(operation.resourceKey, operation.amount, operation.source,
                     operation.collectMethod);
    if (operation.onCollected) {
        operation.onCollected();
    }
}

void ResourceCollecting::UpdateCollectingResources() {
    std::erase_if(collectingResources_, [](const engine::Ref<ResourceCurrency>& icon) {
        const ResourceCurrency* live = icon.Get();
        return live == nullptr || !live->gameObject()->ActiveInHierarchy();
    });
}

void ResourceCollecting::ForceCollect() {
    UpdateCollectingResources();
    // Moved to a local list because a landing callback may start another collection, and adding to
    // the vector being looped over would invalidate the iteration.
    const std::vector<engine::Ref<ResourceCurrency>> flying = std::move(collectingResources_);
    collectingResources_.clear();
    for (const engine::Ref<ResourceCurrency>& icon : flying) {
        ResourceCurrency* live = icon.Get();
        // Checked again for each icon, since a callback from an earlier one may have destroyed it
        // after the pruning above.
        if (live == nullptr) {
            continue;
        }
        engine::TweenManager::Current().KillTarget(
            static_cast<const engine::Object*>(live->transform()));
        // Taken first, so a flight that still lands later credits nothing a second time.
        ResourceCurrency::Action landed = std::move(live->OnComplete);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        live->OnComplete = nullptr;
        if (landed) {
            landed();
        }
        live->gameObject()->SetActive(false);
    }
    // Each call removes one operation, so the last one is looked up afresh every time. With A and
    // then B waiting, B is credited first. Operations that a callback adds meanwhile are credited
    // in the same loop.
    while (!collectOperations_.empty()) {
        ImmediateCollect(collectOperations_.back().id);
    }
}

}  // namespace game

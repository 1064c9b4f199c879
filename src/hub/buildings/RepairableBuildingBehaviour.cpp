/*
 * Runs a building's repair from placed resources through a timed action to the claim, keeping the
 * progress in the map's save record. Init defers to OnSceneStart, which settles the requirements,
 * restores the saved state and announces it. From then on Process opens and closes the dialogs for
 * the player nearby and advances a running action. PlaceResources fills the record, StartAction
 * begins the timer, CompleteProgress marks the time as served and FinishAction makes the repair
 * permanent. The flags holdsAction_, constructed_ and assembled_ mirror the record, so code that
 * changes one side must change the other.
 */
#include "hub/buildings/RepairableBuildingBehaviour.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RequiredObjectiveInteraction.h"
#include "hub/dialogs/RepairDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/SaveDataExtensions.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/map/MapChunk.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Returns a reference, so the fallback is a static string that outlives the call. An empty key
// therefore marks a pack whose resource is missing or has no key.
const std::string& KeyOf(const ResourcePack& pack) {
    static const std::string none;
    const ResourceBaseConfig* resource = pack.resource.Get();
    return resource != nullptr ? resource->key : none;
}

// OilExtractor -> oil_extractor.
std::string SnakeCase(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions need a value in the unsigned char range; a negative char would
        // be undefined behaviour.
        const auto c = static_cast<unsigned char>(name[i]);
        // An underscore goes in only where an upper-case letter directly follows a lower-case one,
        // so runs of capitals stay together: "HQBase" becomes "hqbase", and "Radio2Go" becomes
        // "radio2go".
        if (i > 0 && std::isupper(c) != 0 &&
            std::islower(static_cast<unsigned char>(name[i - 1])) != 0) {
            out.push_back('_');
        }
        out.push_back(static_cast<char>(std::tolower(c)));
    }
    return out;
}

}  // namespace

void RepairableBuildingBehaviour::Describe(engine::Schema<RepairableBuildingBehaviour>& s) {
    s.Base<TimedBuildingBehaviour>();
    s.Implements<IRepairableBuilding>();
    s.Field("requireObjective", &RepairableBuildingBehaviour::requireObjective);
    s.Field("requiresObjectiveToShow", &RepairableBuildingBehaviour::requiresObjectiveToShow);
    s.Field("requiredItems", &RepairableBuildingBehaviour::requiredItems);
    s.Field("repairableBuildingType", &RepairableBuildingBehaviour::repairableBuildingType);
    s.Field("sprite", &RepairableBuildingBehaviour::sprite);
    s.Field("destroyedObjects", &RepairableBuildingBehaviour::destroyedObjects);
    s.Field("repairedObjects", &RepairableBuildingBehaviour::repairedObjects);
    s.Field("autoRefreshProximityTrigger",
            &RepairableBuildingBehaviour::autoRefreshProximityTrigger);
    s.Field("titleText", &RepairableBuildingBehaviour::titleText);
    s.Field("repairButtonText", &RepairableBuildingBehaviour::repairButtonText);
    s.Field("completedText", &RepairableBuildingBehaviour::completedText);
    s.Field("claimText", &RepairableBuildingBehaviour::claimText);
    s.Field("repairDialogType", &RepairableBuildingBehaviour::repairDialogType);
    s.Field("hasUniqueReward", &RepairableBuildingBehaviour::hasUniqueReward);
    s.Field("uniqueRewardSprite", &RepairableBuildingBehaviour::uniqueRewardSprite);
    s.Field("uniqueRewardInfo", &RepairableBuildingBehaviour::uniqueRewardInfo);
    s.Field("notificationBodyInfo", &RepairableBuildingBehaviour::notificationBodyInfo);
}

void RepairableBuildingBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    TimedBuildingBehaviour::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RepairableBuildingBehaviour::ConstructRepairable);
}

// The services are kept as plain pointers and are not owned. The repair duration is read once
// here, and both a new and a restored action take it from repairDuration_. Registration is paired
// with the removal in OnDestroy.
void RepairableBuildingBehaviour::ConstructRepairable(ISaveDataService& saveDataService,
                                                      IInventory& inventory,
                                                      IConfigsService& configsService,
                                                      IObjectiveSystem& objectiveSystem,
                                                      IRepairableFacade& repairableFacade,
                                                      IAnalyticsService& analyticsService) {
    saveDataService_ = &saveDataService;
    inventory_ = &inventory;
    configsService_ = &configsService;
    objectiveSystem_ = &objectiveSystem;
    repairableFacade_ = &repairableFacade;
    analyticsService_ = &analyticsService;
    repairDuration_ = configsService.GetRepairDurationFor(repairableBuildingType);
    repairableFacade.Registry().RegisterRepairableBuilding(*this);
}

void RepairableBuildingBehaviour::OnDestroy() {
    // The exit handler captures this, so it is dropped before the rest of the teardown. The facade
    // is still null if the building was never injected, in which case there is nothing to
    // unregister.
    triggerExit_.Reset();
    if (repairableFacade_ != nullptr) {
        repairableFacade_->Registry().UnregisterRepairableBuilding(*this);
    }
    TimedBuildingBehaviour::OnDestroy();
}

// Needs saveDataService_ to be set, which callers establish beforehand. Although the method is
// const, the reference leads into the save data, so writing through it changes the saved progress.
RepairableBuildingData& RepairableBuildingBehaviour::Record() const {
    return SaveDataExtensions::GetBuildingWith(
        saveDataService_->GetCurrentMapData().repairableBuildingsData, Id);
}

// Gives null until OnSceneStart has settled the requirements, so that nobody reads or fills the
// list before its entries are prepared. Callers treat null as nothing placed.
std::vector<ResourceInfo>* RepairableBuildingBehaviour::CollectedResources() const {
    return saveDataService_ != nullptr && sceneStarted_ ? &Record().placedResources : nullptr;
}

// Answers only while holdsAction_ is set, so the completed action that stays in the record after a
// claim is not taken for a running one. The pointer leads into the record; fetch it again for each
// use instead of storing it.
ActionData* RepairableBuildingBehaviour::HeldAction() const {
    if (!holdsAction_ || saveDataService_ == nullptr) {
        return nullptr;
    }
    auto& action = Record().actionData;
    return action ? &*action : nullptr;
}

// Zero covers three cases alike: nothing placed yet, a key the building does not know, and a scene
// that has not started.
int RepairableBuildingBehaviour::PlacedAmountOf(const std::string& key) const {
    const std::vector<ResourceInfo>* placed = CollectedResources();
    if (placed == nullptr) {
        return 0;
    }
    const auto found = std::find_if(placed->begin(), placed->end(),
                                    [&key](const ResourceInfo& info) { return info.Key == key; });
    return found != placed->end() ? found->Amount : 0;
}

void RepairableBuildingBehaviour::Init(MapChunk& chunk) {
    // The saved record decides anew in OnSceneStart whether an action is running. The Ref below
    // covers a building destroyed before the scene becomes ready.
    holdsAction_ = false;
    TimedBuildingBehaviour::Init(chunk);
    Scene::Ready([self = engine::Ref<RepairableBuildingBehaviour>(this)] {
        if (RepairableBuildingBehaviour* building = self.Get()) {
            building->OnSceneStart();
        }
    });
}

// A pack without a key could never be filled, yet it would still count in the average of
// ItemCollectionProgress and hold it below 1, so the repair could not start.
void RepairableBuildingBehaviour::RemoveBrokenRequirements() {
    std::erase_if(requiredItems, [this](const ResourcePack& pack) {
        if (!KeyOf(pack).empty()) {
            return false;
        }
        engine::log::Error(gameObject()->Name() +
                           ": Resource in RequiredItems is null. Removing it.");
        return true;
    });
}

// Swaps in the remote requirements for this building type, if there are any. The first matching
// override wins, and without one the list set in the scene stays.
void RepairableBuildingBehaviour::ApplyRequirementsOverride() {
    const std::vector<ResourcePack> kept = requiredItems;
    const auto& overrides = configsService_->RemoteGameConfig().repairRequirementsOverrides;
    const auto found = std::find_if(overrides.begin(), overrides.end(), [this](const auto& o) {
        return o.repairableBuildingType == repairableBuildingType;
    });
    if (found == overrides.end()) {
        return;
    }
    try {
        // The new list is built aside and moved in only when every key has resolved. If the second
        // of three packs names an unknown key, the exception leaves the building with its whole
        // former list, not with one pack.
        std::vector<ResourcePack> replaced;
        for (const ResourceData& requirement : found->requirements) {
            auto config = configsService_->GetResourceBaseConfig(requirement.key);
            if (config == nullptr) {
                throw std::invalid_argument("no resource configuration with the key \"" +
                                            requirement.key + "\"");
            }
            ResourcePack pack;
            pack.resource = engine::AssetRef<ResourceBaseConfig>(config->key, config);
            pack.amount = requirement.amount;
            replaced.push_back(std::move(pack));
        }
        // Remote documents already written rely on a single pack not replacing the list.
        if (replaced.size() >= 2) {
            requiredItems = std::move(replaced);
        } else {
            engine::log::Warning(gameObject()->Name() +
                                 ": a repair requirements override of fewer than two packs is "
                                 "not applied");
        }
    } catch (const std::exception& failure) {
        requiredItems = kept;
        engine::log::Error(gameObject()->Name() +
                           ": Repairable building requirements override fail\n" + failure.what());
    }
}

// The order matters: broken packs go first, the override then fixes the final list, and only after
// that are the placed entries prepared from it. Without a save service the method stops early, and
// sceneStarted_ stays false, which keeps Process idle.
void RepairableBuildingBehaviour::OnSceneStart() {
    if (saveDataService_ == nullptr) {
        engine::log::Error(gameObject()->Name() + ": started without its services");
        return;
    }
    RemoveBrokenRequirements();
    ApplyRequirementsOverride();
    sceneStarted_ = true;
    RepairableBuildingData& record = Record();
    // Each required key gets an entry, starting at 0, because PlaceResources skips a key that has
    // none. Existing entries keep their amounts, so earlier progress survives a reload.
    for (const ResourcePack& pack : requiredItems) {
        const std::string& key = KeyOf(pack);
        if (std::none_of(record.placedResources.begin(), record.placedResources.end(),
                         [&key](const ResourceInfo& info) { return info.Key == key; })) {
            record.placedResources.emplace_back(key, 0, true);
        }
    }
    // Resumes a repair saved while running. The start time remains in the record, so only the
    // flag, the duration and the panel need restoring.
    if (record.isInProgress) {
        holdsAction_ = true;
        actionDuration = repairDuration_;
        ShowProgressPanel();
        // Saves from before an objective gate may hold a running repair: it stays claimable.
        HoldGateOpen(true);
    }
    // A repair still running or waiting for its claim has isCompleted false and so loads as
    // broken. This call precedes the subscription below because it may replace proximityTrigger.
    SetRepairState(record.actionData && record.actionData->isCompleted);
    if (PlayerProximityTrigger* trigger = Proximity()) {
        // ProcessActionDialogState returns before its claim step once the player is outside, so it
        // is this handler that closes the claim dialog on leaving.
        triggerExit_ = engine::ScopedSubscription(trigger->OnExitTrigger(),
                                                  [this] { DisplayClaimDialog(false); });
    } else {
        engine::log::Error(gameObject()->Name() +
                           ": RepairableBuildingBehaviour: proximityTrigger is null. Make sure "
                           "proximityTrigger is a child of RepairableBuildingBehaviour.");
    }
    // Raised last so that listeners read settled state; RepairableBuildingAnimation, for one, asks
    // Assembled() in its handler.
    OnInitialized.Raise();
}

// Does nothing for a building without a RequiredObjectiveInteraction. The hold set when a repair
// is resumed is released in FinishAction.
void RepairableBuildingBehaviour::HoldGateOpen(bool held) {
    if (auto* gate = GetComponent<RequiredObjectiveInteraction>()) {
        gate->HoldTriggerOpen(held);
    }
}

// Serves both loading and claiming, so it sets flags and visuals outright instead of toggling
// them. It writes nothing to the save record; FinishAction does that itself.
void RepairableBuildingBehaviour::SetRepairState(bool isRepaired) {
    assembled_ = isRepaired;
    constructed_ = isRepaired;
    for (const auto& object : destroyedObjects) {
        if (object) {
            object->SetActive(!isRepaired);
        }
    }
    for (const auto& object : repairedObjects) {
        if (object) {
            object->SetActive(isRepaired);
        }
    }
    // The search follows the object switch so that it sees the new active state. If it finds no
    // trigger, the former one is kept.
    if (autoRefreshProximityTrigger) {
        if (auto* trigger = gameObject()->GetComponentInChildren<PlayerProximityTrigger>(false)) {
            proximityTrigger = trigger;
        }
    }
}

// The panel is only a display: when the dialog layer or a service is absent it is skipped, and the
// repair runs on without it.
void RepairableBuildingBehaviour::ShowProgressPanel() {
    IUIManager* ui = UIManager();
    auto* layer = ui != nullptr ? ui->GetDialog<WorldSpaceDialog>() : nullptr;
    if (layer != nullptr && TimeService() != nullptr && HarvestToolUpgrade() != nullptr) {
        ActionProgressFloatingInfo::Show(*layer, *TimeService(), *HarvestToolUpgrade(), *this,
                                         dialogOffset);
    }
}

void RepairableBuildingBehaviour::Process() {
    if (!sceneStarted_ || !Scene::IsReady() || ParentMapChunk() == nullptr ||
        !ParentMapChunk()->Unlocked()) {
        return;
    }
    // While there is no connection, an unassembled building updates neither its dialogs nor its
    // progression, since the timer depends on server time. An assembled one has no timer left and
    // passes through.
    if (!TimeService()->HasConnection() && !assembled_) {
        ProcessConnectivity();
        return;
    }
    ProcessActionDialogState();
    if (ActionData* action = HeldAction()) {
        ProcessActionProgression(*action, false);
    }
}

// An empty list counts as completed, so a building that names no objectives is not held back.
bool RepairableBuildingBehaviour::ObjectivesToShowCompleted() const {
    return std::all_of(
        requiresObjectiveToShow.begin(), requiresObjectiveToShow.end(),
        [this](const std::string& guid) { return objectiveSystem_->IsObjectiveCompleted(guid); });
}

void RepairableBuildingBehaviour::ProcessActionDialogState() {
    PlayerProximityTrigger* trigger = Proximity();
    if (trigger == nullptr) {
        engine::log::Error("Proximity trigger for " + gameObject()->Name() + " is null");
        return;
    }
    if (!trigger->gameObject()->ActiveInHierarchy()) {
        return;
    }
    const bool inside = trigger->PlayerInActivatedTrigger();
    FloatingDialog* dialog = GetActionDialog();
    // The action dialog can be following another building, so it is closed only when its target is
    // this one.
    if (dialog != nullptr && dialog->Target() == this && !inside && dialog->IsActive()) {
        UIManager()->CloseDialog(*dialog);
    }
    if (UIManager() == nullptr || !UIManager()->IsInitialized() || !inside) {
        return;
    }
    if (dialog != nullptr) {
        // At a progress of 0.4 the building is busy: an open repair dialog closes and the claim is
        // not offered. At 1.0 it is still busy, which keeps the repair dialog shut while the claim
        // dialog takes its place.
        const bool busy = holdsAction_ && ActionProgress() > 0.0F;
        // The objectives matter here only when requireObjective is set; otherwise the listed ones
        // do not hold back the dialog.
        const bool shown = !requireObjective || ObjectivesToShowCompleted();
        if (shown && !busy && !dialog->IsActive() && !assembled_) {
            dialog->SetFollowTarget(*this, dialogOffset);
            UIManager()->OpenDialog(*dialog);
        } else if (dialog->IsActive() && busy) {
            UIManager()->CloseDialog(*dialog);
        }
    }
    // Runs on every pass with the player inside, so it closes the claim dialog as well as opening
    // it: after the claim, assembled_ turns the condition false.
    DisplayClaimDialog(holdsAction_ && ActionProgress() >= 1.0F && !assembled_);
}

void RepairableBuildingBehaviour::DisplayClaimDialog(bool state) {
    IUIManager* ui = UIManager();
    if (ui == nullptr || !ui->IsInitialized()) {
        return;
    }
    auto* claim = ui->GetDialog<ClaimDialog>();
    if (claim == nullptr) {
        return;
    }
    if (!state) {
        // The claim dialog is shared between buildings. Without the check on the current building,
        // each idle building whose trigger holds the player could close a claim belonging to
        // another.
        if (claim->IsActive() && claim->CurrentBuilding() == this) {
            ui->CloseDialog(*claim);
        }
        return;
    }
    // Set up once per showing: a dialog already open over this building is left as it is.
    if (claim->IsActive() && claim->CurrentBuilding() == this) {
        return;
    }
    claim->Setup(titleText, claimText, completedText, sprite.Shared(), *this, dialogOffset);
    ui->OpenDialog(*claim);
}

// Each pack weighs the same whatever its amount. With 5 of 10 placed for one pack and 4 of 4 for
// another, the result is (0.5 + 1) / 2 = 0.75. Before the scene start it is 0, which keeps
// CanPerformAction false.
float RepairableBuildingBehaviour::ItemCollectionProgress() const {
    const std::vector<ResourceInfo>* placed = CollectedResources();
    if (placed == nullptr) {
        return 0.0F;
    }
    if (requiredItems.empty()) {
        return 1.0F;
    }
    float sum = 0.0F;
    for (const ResourcePack& pack : requiredItems) {
        const std::string& key = KeyOf(pack);
        const auto found =
            std::find_if(placed->begin(), placed->end(),
                         [&key](const ResourceInfo& info) { return info.Key == key; });
        // A requirement of nothing (a refused amount reads as 0) is never met, so damaged
        // data cannot make a repair free.
        if (found != placed->end() && pack.amount > 0) {
            sum += static_cast<float>(found->Amount) / static_cast<float>(pack.amount);
        }
    }
    return sum / static_cast<float>(requiredItems.size());
}

// A filled pack adds exactly 1.0F, so a full set reaches the threshold without rounding loss. The
// holdsAction_ check keeps a running repair from being started over.
bool RepairableBuildingBehaviour::CanPerformAction() const {
    return ItemCollectionProgress() >= 1.0F && !holdsAction_;
}

// No value means that no action is held, while an empty string means that one is held without a
// recorded start time.
std::optional<std::string> RepairableBuildingBehaviour::GetProgressStartTime() const {
    if (const ActionData* action = HeldAction()) {
        return action->startTime.value_or(std::string());
    }
    return std::nullopt;
}

void RepairableBuildingBehaviour::SetStartTime(const std::string& startTime) {
    if (ActionData* action = HeldAction()) {
        action->startTime = startTime;
    }
}

std::optional<std::type_index> RepairableBuildingBehaviour::ActionDialog() const {
    if (repairDialogType == RepairDialogType::UniqueItems) {
        return std::type_index(typeid(UniqueItemRepairDialog));
    }
    return std::type_index(typeid(RepairDialog));
}

// The result goes into the spend reason and the analytics names as well, so changing the text of
// an enum entry changes those too.
std::string RepairableBuildingBehaviour::GetDebugName() const {
    return SnakeCase(EnumText(repairableBuildingType));
}

// True only if something is still required and at least one unit is held. With 10 required, 10
// placed and 3 held it is false; so it is for a key that is not in the requirements.
bool RepairableBuildingBehaviour::HaveResourcesToPlace(const std::string& key) const {
    const auto required = std::find_if(requiredItems.begin(), requiredItems.end(),
                                       [&key](const ResourcePack& p) { return KeyOf(p) == key; });
    if (required == requiredItems.end() || inventory_ == nullptr) {
        return false;
    }
    const Resource* held = inventory_->GetResource(key);
    return required->amount - PlacedAmountOf(key) > 0 && held != nullptr && held->Amount() > 0;
}

void RepairableBuildingBehaviour::PlaceResources(const std::string& key, engine::Transform* target,
                                                 std::function<void()> onCompleted) {
    std::vector<ResourceInfo>* placed = CollectedResources();
    if (placed == nullptr || inventory_ == nullptr) {
        engine::log::Error(gameObject()->Name() + ": resources placed before the scene start");
        return;
    }
    std::vector<UpgradeResources> flights;
    for (const ResourcePack& pack : requiredItems) {
        if (KeyOf(pack) != key) {
            continue;
        }
        Resource* held = inventory_->GetResource(key);
        auto entry = std::find_if(placed->begin(), placed->end(),
                                  [&key](const ResourceInfo& info) { return info.Key == key; });
        if (held == nullptr || entry == placed->end()) {
            continue;
        }
        // Takes the smaller of what is still needed and what is held. With 10 required, 4 placed
        // and 3 held, n is min(6, 3) = 3 and the entry rises to 7.
        const int n = std::min(pack.amount - entry->Amount, held->Amount());
        // Spending comes before recording, so a refused spend leaves the placed amount untouched.
        // A pack already filled gives n = 0 and spends nothing.
        if (n < 1 || !held->TrySpend(n, "repair:" + GetDebugName())) {
            continue;
        }
        entry->Amount += n;
        // Raised after the entry has grown, so a listener that asks PlacedAmountOf gets the new
        // amount.
        OnResourcesPlaced.Raise(*pack.resource.Get());
        flights.push_back({pack.resource, n});
    }
    IUIManager* ui = UIManager();
    auto* hud = ui != nullptr ? ui->GetDialog<GameplayDialog>() : nullptr;
    // The flight is only for show, as the amounts are already recorded. When nothing can fly,
    // onCompleted is called at once, so the caller is not left waiting.
    if (hud != nullptr && target != nullptr && !flights.empty()) {
        hud->MoveResourceToUpgradables(flights, *target, std::move(onCompleted), interactOffset);
    } else if (onCompleted) {
        onCompleted();
    }
}

// Gives the full required amounts; what has been placed is not deducted here. GetMissingItems does
// that on its own copy.
std::vector<ResourceInfo> RepairableBuildingBehaviour::GetRequiredItems() const {
    std::vector<ResourceInfo> required;
    for (const ResourcePack& pack : requiredItems) {
        if (!KeyOf(pack).empty()) {
            required.emplace_back(KeyOf(pack), pack.amount, true);
        }
    }
    return required;
}

std::vector<ResourceInfo> RepairableBuildingBehaviour::GetMissingItems() const {
    std::vector<ResourceInfo> missing = GetRequiredItems();
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // With 10 required and 4 placed, 6 stays in the list; with all 10 placed the amount falls
        // to 0 and the entry is removed below.
        it->Amount -= PlacedAmountOf(it->Key.value_or(std::string()));
    }
    std::erase_if(missing, [](const ResourceInfo& info) { return info.Amount < 1; });
    return missing;
}

// Reads the saved record instead of assembled_, so it gives the right answer even before
// OnSceneStart has restored the flags.
bool RepairableBuildingBehaviour::IsClaimed() const {
    if (saveDataService_ == nullptr) {
        return false;
    }
    const auto& action = Record().actionData;
    return action && action->isCompleted;
}

// Two separate conditions must hold: the gate component's objectives, where a missing gate counts
// as met, and the building's own list. Unlike the repair dialog, this does not look at
// requireObjective.
bool RepairableBuildingBehaviour::ShowObjectivesCompleted() const {
    const auto* gate = GetComponent<RequiredObjectiveInteraction>();
    return (gate == nullptr || gate->ObjectivesCompleted()) && ObjectivesToShowCompleted();
}

bool RepairableBuildingBehaviour::CanBeShownInMap() const {
    return ShowObjectivesCompleted() && !assembled_;
}

void RepairableBuildingBehaviour::StartAction() {
    // This check also guarantees that the scene has started and the save service is set, which
    // Record() below relies on.
    if (!CanPerformAction()) {
        return;
    }
    ActionData action;
    action.buildingId = Id;
    action.startTime = Helper::Time().GetFormattedDateTimeNow();
    RepairableBuildingData& record = Record();
    // The action and isInProgress are written together: OnSceneStart resumes on isInProgress, and
    // HeldAction then needs the action to be present.
    record.actionData = action;
    record.isInProgress = true;
    holdsAction_ = true;
    actionDuration = repairDuration_;
    ShowProgressPanel();
    if (analyticsService_ != nullptr) {
        analyticsService_->SendTimerStarted(GetDebugName() + "_repair", repairDuration_);
    }
}

void RepairableBuildingBehaviour::CompleteProgress() {
    // constructed_ means that the time is served, assembled_ that the repair is claimed. Setting
    // the former here keeps repeated calls from queueing the notification again.
    if (constructed_) {
        return;
    }
    ActionData* action = HeldAction();
    if (action == nullptr) {
        engine::log::Error(gameObject()->Name() + ": constructAction is null");
        return;
    }
    // Moves the start back by the whole duration, so that the elapsed time equals it. With a
    // duration of 60 seconds, the start becomes 60 seconds before now.
    action->startTime = Helper::Time().ToFormattedDateTime(
        TimeService()->Now().AddSeconds(-static_cast<double>(repairDuration_)));
    constructed_ = true;
    if (IUIManager* ui = UIManager()) {
        if (auto* notices = ui->GetDialog<ActionCompletedNotificationDialog>()) {
            notices->EnqueueNotification({sprite.Key(), titleText, notificationBodyInfo});
        }
    }
}

void RepairableBuildingBehaviour::FinishAction() {
    TimedBuildingBehaviour::FinishAction();
    // Without a held action the rest is skipped, so a second call neither reports to analytics nor
    // raises OnAssembleCompleted again.
    if (!holdsAction_) {
        return;
    }
    RepairableBuildingData& record = Record();
    if (record.actionData) {
        // This saved flag is what makes the next load show the building as repaired; clearing
        // isInProgress stops that load from resuming the timer.
        record.actionData->isCompleted = true;
    }
    record.isInProgress = false;
    holdsAction_ = false;
    HoldGateOpen(false);
    SetRepairState(true);
    if (analyticsService_ != nullptr) {
        ItemUpgradedData report{"Building", GetActionType(), GetDebugName(), 0, 1, {}, 0, 0};
        // Reports the amounts in the current requirements, not the placed entries of the record.
        for (const ResourceInfo& info : GetRequiredItems()) {
            report.spentResources.emplace_back(info.Key.value_or(std::string()), info.Amount);
        }
        analyticsService_->SendItemUpgraded(report);
    }
    // Comes last, when the record, the flags and the objects already show the repaired state, so
    // listeners can rely on all three.
    OnAssembleCompleted.Raise();
}

}  // namespace game

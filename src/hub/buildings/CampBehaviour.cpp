/*
 * Runs two timed actions through one building interface: the tool upgrade, and the rebuilding of
 * the camp itself, which is left to the base class. Most overrides ask CampNeedsUpgrade first and
 * either forward to the base or work on the held tool record. StartAction pays, appends a record
 * to the inventory save and holds its index; Process drives the progress from that record, and
 * FinishAction hands it to the upgrade service. OnSceneStart picks up a saved record again.
 * Leaving the camp's trigger arms delayed offers, which Process counts down.
 */
#include "hub/buildings/CampBehaviour.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/tool/IHarvestToolNotificationService.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "ui/dialogs/FloatingDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

constexpr OfferTypeId kRapidProgression{12};
constexpr OfferTypeId kRadio{14};

}  // namespace

void CampBehaviour::Describe(engine::Schema<CampBehaviour>& s) {
    s.Base<RepairableBuildingBehaviour>();
}

void CampBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    RepairableBuildingBehaviour::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CampBehaviour::ConstructCamp);
}

void CampBehaviour::ConstructCamp(IOfferFacade& offerFacade,
                                  IHarvestToolNotificationService& harvestToolNotifications) {
    offerFacade_ = &offerFacade;
    harvestToolNotifications_ = &harvestToolNotifications;
}

// Without the upgrade service the level reads as 1, which counts as a tutorial level and is too
// low to call for a rebuild.
int CampBehaviour::ToolLevel() const {
    return HarvestToolUpgrade() != nullptr ? HarvestToolUpgrade()->GetToolLevel() : 1;
}

// Level 19 answers false; level 20 answers true until the camp is assembled on some map. After
// that the overrides that branch on this go back to the tool upgrade.
bool CampBehaviour::CampNeedsUpgrade() const {
    return ToolLevel() > REQUIRED_TOOL_LEVEL_TO_UPGRADE - 1 && RepairableFacade() != nullptr &&
           !RepairableFacade()->IsAssembledOnAnyMap(Id);
}

bool CampBehaviour::TutorialLevelNotMet() const {
    return ToolLevel() < TUTORIAL_TOOL_LEVEL;
}

// The index is kept instead of a pointer because adding or removing records can move them in the
// list. Use the returned pointer at once and fetch it again after the list has changed. An index
// past the end gives null.
WeaponActionData* CampBehaviour::Upgrade() const {
    if (!upgradeIndex_ || SaveDataService() == nullptr) {
        return nullptr;
    }
    auto& upgrades = SaveDataService()->LoadData<InventorySaveData>()->weaponUpgrades;
    return *upgradeIndex_ < upgrades.size() ? &upgrades[*upgradeIndex_] : nullptr;
}

// Both ends are excluded: 0 means nothing is running, and 1 already counts as completed, waiting
// to be claimed.
bool CampBehaviour::IsToolUpgradeInProgress() const {
    return ActionProgress() > 0.0F && ActionProgress() < 1.0F;
}

bool CampBehaviour::IsToolUpgradeCompleted() const {
    return ActionProgress() >= 1.0F;
}

std::string CampBehaviour::SkipWithAdKey() const {
    return "AD_REWARDED_WEAPON_UPGRADE_SKIP";
}

void CampBehaviour::Init(MapChunk& chunk) {
    RepairableBuildingBehaviour::Init(chunk);
    // A repeated Init must not leave two handlers on the trigger, or each exit would be handled
    // twice.
    triggerEvents_.Clear();
    if (PlayerProximityTrigger* trigger = Proximity()) {
        triggerEvents_.Add(trigger->OnEnterTrigger(), [this] { SetPlayerInCampTrigger(true); });
        triggerEvents_.Add(trigger->OnExitTrigger(), [this] { OnTriggerExit(); });
    }
}

void CampBehaviour::SetPlayerInCampTrigger(bool state) {
    if (harvestToolNotifications_ != nullptr) {
        harvestToolNotifications_->SetPlayerInCampTrigger(state);
    }
}

void CampBehaviour::OnDestroy() {
    triggerEvents_.Clear();
    // With the trigger's listeners gone no exit event can report the player leaving, so the
    // notification service is told here.
    SetPlayerInCampTrigger(false);
    RepairableBuildingBehaviour::OnDestroy();
}

void CampBehaviour::OnSceneStart() {
    RepairableBuildingBehaviour::OnSceneStart();
    if (SaveDataService() == nullptr || RepairableFacade() == nullptr ||
        HarvestToolUpgrade() == nullptr) {
        return;  // not injected: a camp that cannot work is left alone
    }
    canBeOpened_ = true;
    const auto inventory = SaveDataService()->LoadData<InventorySaveData>();
    // Each pass replaces the held index, so the last record ends up held: with two records that is
    // index 1. An empty list holds nothing new.
    for (std::size_t i = 0; i < inventory->weaponUpgrades.size(); ++i) {
        HoldUpgrade(i);
    }
    // The state comes from all maps, so a camp assembled elsewhere counts as assembled here too.
    SetRepairState(RepairableFacade()->IsAssembledOnAnyMap(Id));
    if (Assembled()) {
        SetInteractDistance(kInteractDistanceAfterUpgrade);
    }
}

// Callers must have checked that the upgrade service exists, since it is used here without a test.
// The duration is read anew because a record stores only its start time, not its length.
void CampBehaviour::HoldUpgrade(std::size_t index) {
    upgradeIndex_ = index;
    actionDuration = HarvestToolUpgrade()->GetUpgradeDuration();
    ShowProgressPanel();
}

void CampBehaviour::Process() {
    // Offers tick before the checks below, so their delay also runs down while the connection is
    // gone or the UI is not ready.
    TickOffers();
    if (!SceneStarted() || !Scene::IsReady() || UIManager() == nullptr ||
        !UIManager()->IsInitialized()) {
        return;
    }
    const bool online = TimeService()->HasConnection();
    // Offline, a camp due for rebuilding fails this test and falls to the next one, which handles
    // the lost connection. At tool level 2 the tool upgrade goes on offline; at level 3 it stops
    // there.
    if (online && CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::Process();
        return;
    }
    // The first upgrades belong to the tutorial, which must not wait for a connection.
    if (!online && !TutorialLevelNotMet()) {
        ProcessConnectivity();
        return;
    }
    ProcessToolDialogState();
    if (WeaponActionData* upgrade = Upgrade(); upgrade != nullptr && upgrade->actionData) {
        ProcessActionProgression(*upgrade->actionData, TutorialLevelNotMet());
    }
}

void CampBehaviour::ProcessActionDialogState() {
    if (CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::ProcessActionDialogState();
    } else {
        ProcessToolDialogState();
    }
}

void CampBehaviour::ProcessToolDialogState() {
    FloatingDialog* dialog = GetActionDialog();
    if (dialog == nullptr) {
        return;
    }
    const bool inside = PlayerInside();
    // A held record alone is not busy: progress must also have risen above zero. Until then the
    // dialog is not closed on this account.
    const bool busy = upgradeIndex_.has_value() && ActionProgress() > 0.0F;
    // Not built yet is not open: the check builds no notice.
    const auto* upgraded = UIManager()->GetBuiltDialog<WeaponUpgradedNotificationDialog>();
    const bool celebrating = upgraded != nullptr && upgraded->IsActive();
    // A visible upgrade notice or a cleared canBeOpened_ only keeps the dialog from opening. One
    // that is already open closes when the upgrade is busy or the player is outside.
    if (inside && !busy && !dialog->IsActive() && !celebrating && canBeOpened_) {
        dialog->SetFollowTarget(*this);
        UIManager()->OpenDialog(*dialog);
        OnShowUpgradeWidget.Raise();
    } else if ((busy || !inside) && dialog->IsActive()) {
        UIManager()->CloseDialog(*dialog);
    }
}

std::optional<std::type_index> CampBehaviour::ActionDialog() const {
    if (CampNeedsUpgrade()) {
        return RepairableBuildingBehaviour::ActionDialog();
    }
    return std::type_index(typeid(ToolUpgradeDialog));
}

bool CampBehaviour::CanPerformAction() const {
    if (CampNeedsUpgrade()) {
        return RepairableBuildingBehaviour::CanPerformAction();
    }
    // A second start while one runs would pay twice for one level.
    return !upgradeIndex_ && HarvestToolUpgrade() != nullptr && HarvestToolUpgrade()->CanUpgrade();
}

void CampBehaviour::StartAction() {
    if (CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::StartAction();
        return;
    }
    // Checked again here, before anything is spent, so a call that did not ask CanPerformAction
    // first changes nothing. It also guarantees the upgrade service used below.
    if (!CanPerformAction()) {
        return;
    }
    const auto inventory = SaveDataService()->LoadData<InventorySaveData>();
    // Listeners run before the price is taken and before the record exists, so Upgrade() still
    // returns null for them.
    OnUpgradeStarted.Raise();
    WeaponActionData record;
    record.weaponId = inventory->currentWeaponId;
    ActionData action;
    action.buildingId = Id;
    action.startTime = Helper::Time().GetFormattedDateTimeNow();
    record.actionData = action;
    std::vector<UpgradeResources> flight;
    if (const WeaponUpgradeConfig* next = HarvestToolUpgrade()->GetUpgradeToNextLevel()) {
        // The price list is copied because the HUD routine below takes ownership of it for the
        // animation; the amounts spent come from the config itself.
        flight = next->upgradeResources;
        for (const UpgradeResources& price : next->upgradeResources) {
            if (const ResourceBaseConfig* resource = price.resource.Get()) {
                // CanUpgrade has just seen the whole price in the inventory.
                if (Resource* held = Inventory()->GetResource(resource->key)) {
                    held->TrySpend(price.amount, "camp_upgrade");
                }
            }
        }
    }
    inventory->weaponUpgrades.push_back(record);
    SaveDataService()->SaveData(inventory);
    // The new record is the last one, so its index is the size minus one, taken after the push.
    HoldUpgrade(inventory->weaponUpgrades.size() - 1);
    if (harvestToolNotifications_ != nullptr) {
        harvestToolNotifications_->RefreshProcessingToolUpgrade(0.0F);
    }
    IUIManager* ui = UIManager();
    if (auto* hud = ui != nullptr ? ui->GetDialog<GameplayDialog>() : nullptr) {
        StartRoutine(
            hud->MoveCurrencyUIToWorldPos(std::move(flight), *transform(), {}, std::nullopt));
    }
    if (AnalyticsService() != nullptr) {
        AnalyticsService()->SendTimerStarted(GetDebugName() + "_tool_upgrade", actionDuration);
    }
}

void CampBehaviour::CompleteProgress() {
    if (CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::CompleteProgress();
        SetInteractDistance(kInteractDistanceAfterUpgrade);
        return;
    }
    WeaponActionData* upgrade = Upgrade();
    if (upgrade == nullptr || !upgrade->actionData) {
        engine::log::Error("Upgrade is null");
        return;
    }
    // Completion works by moving the start back by one full duration. With a duration of 600 s the
    // start becomes ten minutes ago, so the elapsed time equals the whole length.
    const std::string start = Helper::Time().ToFormattedDateTime(TimeService()->Now().AddSeconds(
        -static_cast<double>(HarvestToolUpgrade()->GetUpgradeDuration())));
    upgrade->actionData->startTime = start;
    upgrade->actionData->isCompleted = true;
    const auto inventory = SaveDataService()->LoadData<InventorySaveData>();
    // The first record for the current weapon that has action data gets the same start time, which
    // also covers the case where it is not the held one.
    for (WeaponActionData& record : inventory->weaponUpgrades) {
        if (record.weaponId == inventory->currentWeaponId && record.actionData) {
            record.actionData->startTime = start;
            break;
        }
    }
}

void CampBehaviour::FinishAction() {
    if (CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::FinishAction();
        SetActionProgress(0.0F);
        return;
    }
    WeaponActionData* upgrade = Upgrade();
    if (upgrade == nullptr) {
        engine::log::Error("Upgrade is null");
        return;
    }
    RepairableBuildingBehaviour::FinishAction();
    // Copied and let go first: the upgrade removes the record it came from.
    const WeaponActionData claimed = *upgrade;
    upgradeIndex_.reset();
    HarvestToolUpgrade()->UpgradeLevel(claimed);
    // IsToolUpgradeCompleted looks at progress alone, so without this reset the claimed upgrade
    // would still read as completed.
    SetActionProgress(0.0F);
}

void CampBehaviour::SetStartTime(const std::string& startTime) {
    if (CampNeedsUpgrade()) {
        RepairableBuildingBehaviour::SetStartTime(startTime);
        return;
    }
    if (WeaponActionData* upgrade = Upgrade(); upgrade != nullptr && upgrade->actionData) {
        upgrade->actionData->startTime = startTime;
    }
}

// A held tool record answers first, without asking CampNeedsUpgrade. If it has no start time the
// result is still a string, not nullopt, so the base is asked only when no usable record is held.
std::optional<std::string> CampBehaviour::GetProgressStartTime() const {
    if (const WeaponActionData* upgrade = Upgrade(); upgrade != nullptr && upgrade->actionData) {
        return upgrade->actionData->startTime.value_or(std::string());
    }
    return RepairableBuildingBehaviour::GetProgressStartTime();
}

bool CampBehaviour::CanBeShownInMap() const {
    return CampNeedsUpgrade() && RepairableBuildingBehaviour::CanBeShownInMap();
}

// Only the rebuild reports missing items; for a tool upgrade the list is empty.
std::vector<ResourceInfo> CampBehaviour::GetMissingItems() const {
    return CampNeedsUpgrade() ? RepairableBuildingBehaviour::GetMissingItems()
                              : std::vector<ResourceInfo>{};
}

void CampBehaviour::OnTriggerExit() {
    CheckRadioOffer();
    CheckToolOffer();
    SetPlayerInCampTrigger(false);
}

void CampBehaviour::CheckRadioOffer() {
    // Offered only from tool level 20 and while the camp is not yet assembled. Leaving the trigger
    // again during the delay starts the delay over.
    if (offerFacade_ == nullptr || offerFacade_->IsLimitedOfferStarted(kRadio) ||
        ToolLevel() < REQUIRED_TOOL_LEVEL_TO_UPGRADE || Assembled()) {
        return;
    }
    radioOfferIn_ = kOfferDelay;
}

void CampBehaviour::CheckToolOffer() {
    if (offerFacade_ == nullptr || offerFacade_->IsLimitedOfferStarted(kRapidProgression)) {
        return;
    }
    toolOfferIn_.reset();
    const int from = ConfigsService()->RemoteGameConfig().shopBalance.toolLevelToShowProgressOffer;
    const int level = ToolLevel();
    // The offer covers two levels: with a configured start of 5 it is armed at 5 and 6, but not at
    // 4 or 7. Outside that window the reset above has dropped a pending one.
    if (level >= from && level < from + 2) {
        toolOfferIn_ = kOfferDelay;
    }
}

void CampBehaviour::TickOffers() {
    const float step = engine::Time::DeltaTime();
    // The pairs hold pointers to the members, so the countdown changes the real timers and not
    // copies.
    for (auto [pending, offer] :
         {std::pair{&radioOfferIn_, kRadio}, std::pair{&toolOfferIn_, kRapidProgression}}) {
        if (!*pending) {
            continue;
        }
        **pending -= step;
        if (**pending <= 0.0F) {
            // Cleared before the offer is shown, so it is shown once per arming. A timer is set
            // only after offerFacade_ was found non-null, which is why the call below needs no
            // test.
            pending->reset();
            offerFacade_->ShowOffer(offer);
        }
    }
}

}  // namespace game

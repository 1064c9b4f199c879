/*
 * Moves a pump through the stages Ready, Pumping, Claimable and Claimed, and keeps its popup,
 * hoses and two liquids in step with them. A click on the primary button starts the saved timer,
 * ticks then redraw progress until the timer completes, and the same button next claims the
 * result. Stage changes rebind that button, so `stage_` has to be set before the binding is
 * refreshed. Saved progress enters the same path at Pumping or Claimable, while an objective
 * completed earlier leads straight to Claimed. Injection has to come before clicks and restoring,
 * which use the services without null checks.
 */
#include "ui/popups/CisternPump.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/ICustomProgressService.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/objectives/IObjectivesInitialization.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/core/Button.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/popups/CisternPumpModularPopup.h"

namespace game {

namespace {

void SetObjectActive(const engine::Ref<engine::Transform>& target, bool active) {
    if (engine::Transform* live = target.Get()) {
        live->gameObject()->SetActive(active);
    }
}

// Level 0 gives `heights.x` and level 1 gives `heights.y`; x and z stay as they are. With heights
// (-2, 1) and level 0.25, y becomes -2 + 3 * 0.25 = -1.25. The level is not clamped here, so
// callers pass it within 0 to 1.
void SetLocalHeight(const engine::Ref<engine::Transform>& liquid, const engine::Vector2& heights,
                    float level) {
    if (engine::Transform* live = liquid.Get()) {
        engine::Vector3 position = live->LocalPosition();
        position.y = heights.x + (heights.y - heights.x) * level;
        live->SetLocalPosition(position);
    }
}

}  // namespace

void CisternPump::Describe(engine::Schema<CisternPump>& s) {
    s.Field("objectiveGuid", &CisternPump::objectiveGuid);
    s.Field("guid", &CisternPump::guid);
    s.Field("notificationIcon", &CisternPump::notificationIcon);
    s.Field("duration", &CisternPump::duration);
    s.Field("startValue", &CisternPump::startValue);
    s.Field("hoseToEnable", &CisternPump::hoseToEnable);
    s.Field("hoseToDisable", &CisternPump::hoseToDisable);
    s.Field("rightLiquid", &CisternPump::rightLiquid);
    s.Field("rightLiquidHeight", &CisternPump::rightLiquidHeight);
    s.Field("leftLiquid", &CisternPump::leftLiquid);
    s.Field("leftLiquidHeight", &CisternPump::leftLiquidHeight);
}

void CisternPump::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CisternPump::Construct);
}

// Keeps plain pointers, so the services must outlive this component.
void CisternPump::Construct(ILocalizationService& localizationService, ISceneObjectives& objectives,
                            IObjectiveIdEvents& objectiveIds,
                            IObjectivesInitialization& initialization, IUIManager& uiManager,
                            IConfigsService& configsService,
                            ICustomProgressService& customProgressService,
                            IPaidSkipDialogs& paidDialogs, IUpdateService& updates) {
    localizationService_ = &localizationService;
    objectives_ = &objectives;
    objectiveIds_ = &objectiveIds;
    initialization_ = &initialization;
    uiManager_ = &uiManager;
    configsService_ = &configsService;
    customProgressService_ = &customProgressService;
    paidDialogs_ = &paidDialogs;
    updates_ = &updates;
}

void CisternPump::Awake() {
    ModularPopupBase* popup = Popup("CisternPump");
    cisternPopup_ = dynamic_cast<CisternPumpModularPopup*>(popup);
    // A missing popup passes silently, and only one of another type is logged. In both cases
    // `cisternPopup_` stays empty and the popup steps are skipped, while the timer and liquids
    // still work.
    if (popup != nullptr && !cisternPopup_) {
        engine::log::Error("[CisternPump] " + gameObject()->Name() +
                           " has a popup of another kind; its buttons do nothing");
    }
}

void CisternPump::OnEnable() {
    if (updates_ != nullptr) {
        updates_->Add(this);
    }
    BindPrimaryButton();
    // Skip stays bound through Ready, Pumping and Claimable, as the popup's visuals decide when
    // its button is seen. Only a claimed pump leaves it unbound.
    if (Button* skip = PopupSkipButton(); skip != nullptr && stage_ != Stage::Claimed) {
        skipClick_ = engine::ScopedSubscription(skip->OnClick, [this] { Skip(); });
    }
    // Disabling the pump before the event arrives drops the subscription but leaves `restored_`
    // false, so the next enable checks or subscribes again.
    if (initialization_ != nullptr && !restored_) {
        if (initialization_->IsInitialized()) {
            CheckSavedProgress();
        } else {
            initialized_ = engine::ScopedSubscription(initialization_->OnInitialized(),
                                                      [this] { CheckSavedProgress(); });
        }
    }
    RefreshLiquids();
}

void CisternPump::OnDisable() {
    if (updates_ != nullptr) {
        updates_->Remove(this);
    }
    // `popupShown_` is not reset with the others, so a claimed pump keeps putting its popup away
    // even while it is disabled.
    primaryClick_.Reset();
    skipClick_.Reset();
    initialized_.Reset();
}

void CisternPump::BindPrimaryButton() {
    // The old action is dropped first, so one click can never both start and claim. In Pumping and
    // Claimed nothing replaces it.
    primaryClick_.Reset();
    Button* primary = PopupPrimaryButton();
    if (primary == nullptr) {
        return;
    }
    if (stage_ == Stage::Ready) {
        primaryClick_ = engine::ScopedSubscription(primary->OnClick, [this] { StartAction(); });
    } else if (stage_ == Stage::Claimable) {
        primaryClick_ = engine::ScopedSubscription(primary->OnClick, [this] { Claim(); });
    }
}

Button* CisternPump::PopupPrimaryButton() const {
    const CisternPumpModularPopup* popup = cisternPopup_.Get();
    return popup != nullptr ? popup->PrimaryButton() : nullptr;
}

Button* CisternPump::PopupSkipButton() const {
    const CisternPumpModularPopup* popup = cisternPopup_.Get();
    return popup != nullptr ? popup->SkipPumpingButton() : nullptr;
}

void CisternPump::CheckSavedProgress() {
    // Once per load: every later objective start raises the same event again.
    restored_ = true;
    initialized_.Reset();
    // Started, finished or claimed during play: the saved timer tells nothing new.
    if (stage_ != Stage::Ready) {
        return;
    }
    // Claimed on an earlier visit: the timer is kept, but nothing is offered or told again.
    if (!objectiveGuid.empty() && objectives_->IsObjectiveCompleted(objectiveGuid)) {
        ShowClaimed();
        return;
    }
    if (!customProgressService_->HasProgress(guid)) {
        return;
    }
    if (!customProgressService_->IsProgressCompleted(guid)) {
        // Goes past `StartAction`, which would call `StartProgress` for a timer that is already
        // running.
        StartPumping();
        return;
    }
    // With pumping off, ticks return early, so the notification queued below is not queued a
    // second time by `Tick`.
    isPumping_ = false;
    CompletePumping();
    QueueNotification();
}

void CisternPump::StartAction() {
    // The timer has to exist before the `Tick` below asks whether it is completed.
    customProgressService_->StartProgress(guid, duration);
    StartPumping();
    // A pumping without duration ends here rather than a frame later.
    Tick();
}

void CisternPump::StartPumping() {
    SetObjectActive(hoseToEnable, true);
    SetObjectActive(hoseToDisable, false);
    if (CisternPumpModularPopup* popup = cisternPopup_.Get()) {
        popup->SetFuelPumpingVisuals();
    }
    isPumping_ = true;
    // Set before the rebinding, which reads the stage and so leaves the primary button without an
    // action while pumping.
    stage_ = Stage::Pumping;
    BindPrimaryButton();
}

void CisternPump::Tick() {
    if (!isPumping_) {
        return;
    }
    if (customProgressService_->IsProgressCompleted(guid)) {
        // Cleared on the first completed tick, so the notification is queued once for this
        // pumping. The refreshes below still run in that tick and bring the bars and the time text
        // to their final state.
        isPumping_ = false;
        CompletePumping();
        QueueNotification();
    }
    RefreshPopupProgress();
    RefreshLiquids();
}

// Can run twice for one pumping, first after a skip and then from the next tick. It sets the same
// visuals, levels and stage each time, so the repeat changes nothing. The notification is left to
// the callers for that reason.
void CisternPump::CompletePumping() {
    if (CisternPumpModularPopup* popup = cisternPopup_.Get()) {
        popup->SetClaimVisuals();
    }
    PlaceLiquids(1.0F, 0.0F);
    stage_ = Stage::Claimable;
    BindPrimaryButton();
}

void CisternPump::ShowClaimed() {
    isPumping_ = false;
    PlaceLiquids(1.0F, 0.0F);
    EndForGood();
}

void CisternPump::EndForGood() {
    stage_ = Stage::Claimed;
    primaryClick_.Reset();
    skipClick_.Reset();
    CisternPumpModularPopup* popup = cisternPopup_.Get();
    if (popup == nullptr) {
        return;
    }
    // Deactivated directly: hiding would raise the popup's hide to its listeners. The display
    // shows it again on every trigger entry, so it is put away again each time.
    popup->gameObject()->SetActive(false);
    // `Show` activates the object before it raises `OnShow`, so this handler runs last and the
    // popup ends inactive. The raw pointer is enough because the event belongs to the popup
    // itself.
    popupShown_ = engine::ScopedSubscription(popup->OnShow,
                                             [popup] { popup->gameObject()->SetActive(false); });
}

void CisternPump::QueueNotification() {
    auto* notifications = uiManager_->GetDialog<ActionCompletedNotificationDialog>();
    if (notifications == nullptr) {
        engine::log::Error("[CisternPump] " + gameObject()->Name() +
                           ": no ActionCompletedNotificationDialog to tell the pumping ended");
        // Only the message is lost; the pump is already Claimable at this point.
        return;
    }
    notifications->EnqueueNotification(
        {notificationIcon.Key(), NOTIFICATION_TITLE, NOTIFICATION_BODY});
}

void CisternPump::Claim() {
    PlaceLiquids(1.0F, 0.0F);
    // Closes the pump before the objective is completed, so whatever reacts to the completion
    // already finds the stage Claimed and the buttons unbound.
    EndForGood();
    // An empty GUID, or one that is not the current objective, leaves the objectives untouched;
    // the pump is closed all the same.
    if (!objectiveGuid.empty() && objectiveIds_->CurrentObjectiveId() == objectiveGuid) {
        objectives_->CompleteSceneObjectives(objectiveGuid);
    }
}

void CisternPump::Skip() {
    const auto& ads = configsService_->RemoteGameConfig().advertismentBalance;
    PaidSkipProgressRequest request;
    // The saved start time travels to the dialog as text, and `OnStartTimeUpdated` parses the new
    // text back into Unix seconds.
    request.startTime = Helper::Time().ToFormattedDateTime(
        Extensions::ToDateTime(customProgressService_->GetProgress(guid)));
    // Half to even, as the skip dialog counts whole seconds.
    request.duration = static_cast<int>(std::nearbyint(customProgressService_->GetDuration(guid)));
    // Holds a `Ref` instead of `this`, because the dialog may call back after the pump is gone.
    request.onStartTimeUpdated = [self = engine::Ref<CisternPump>(this)](const std::string& text) {
        if (CisternPump* pump = self.Get()) {
            pump->OnStartTimeUpdated(text);
        }
    };
    request.skipWithWatchAdAnalyticsKey = SKIP_ANALYTICS_KEY;
    request.skipWithGemsAnalyticKey = SKIP_ANALYTICS_KEY;
    request.source = SKIP_SOURCE;
    request.adData = {SKIP_AD_IDENTIFIER, ads.repairableBuildingTimeRewardAdLimit,
                      ads.repairableBuildingTimeRewardResetIntervals};
    paidDialogs_->OpenPaidSkipProgress(std::move(request));
}

void CisternPump::OnStartTimeUpdated(const std::string& startTime) {
    customProgressService_->UpdateStartTime(
        guid, Extensions::ToUnixTimeSeconds(Helper::Time().GetParsedDateTime(startTime)));
    RefreshLiquids();
    // Still pumping: the next tick ends it and tells the player.
    if (customProgressService_->IsProgressCompleted(guid)) {
        // `isPumping_` is left true on purpose: clearing it here would make the next tick return
        // early, and the notification would never be queued.
        CompletePumping();
    }
}

void CisternPump::RefreshPopupProgress() {
    CisternPumpModularPopup* popup = cisternPopup_.Get();
    if (popup == nullptr) {
        return;
    }
    const float elapsed = customProgressService_->GetTimeElapsed(guid);
    const float total = customProgressService_->GetDuration(guid);
    popup->SetProgress(elapsed, total, startValue);
    popup->SetTime(Helper::Time().SecondsToFormattedTime(total - elapsed, *localizationService_));
}

void CisternPump::RefreshLiquids() {
    // Without a timer the liquids keep the heights they have. The service check covers `OnEnable`,
    // which calls this even when nothing has been injected.
    if (customProgressService_ == nullptr || !customProgressService_->HasProgress(guid)) {
        return;
    }
    const float total = customProgressService_->GetDuration(guid);
    const float t =
        total > 0.0F ? std::clamp(customProgressService_->GetTimeElapsed(guid) / total, 0.0F, 1.0F)
                     : 1.0F;
    // What leaves the right cistern appears in the left one. With a start value of 0.8 and a
    // quarter of the time gone, left is 0.2 + 0.2 = 0.4 and right is 0.8 - 0.2 = 0.6. A duration
    // of zero or less counts as finished, giving 1 and 0.
    PlaceLiquids(std::clamp((1.0F - startValue) + startValue * t, 0.0F, 1.0F),
                 std::clamp(startValue - startValue * t, 0.0F, 1.0F));
}

void CisternPump::PlaceLiquids(float leftLevel, float rightLevel) {
    SetLocalHeight(leftLiquid, leftLiquidHeight, leftLevel);
    SetLocalHeight(rightLiquid, rightLiquidHeight, rightLevel);
}

}  // namespace game

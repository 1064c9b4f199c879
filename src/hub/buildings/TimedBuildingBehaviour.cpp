/*
 * Runs the clock side of a building's timed action from a saved start text. A step parses the
 * start, derives progress and remaining seconds from the current time, stores both and asks for
 * completion when nothing is left. Reaching zero while the player is outside also adds a waypoint
 * under the building's Id, which FinishAction removes by the same Id. A separate offline step
 * swaps the action dialog for a connection notice.
 */
#include "hub/buildings/TimedBuildingBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "ui/dialogs/FloatingDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void TimedBuildingBehaviour::Describe(engine::Schema<TimedBuildingBehaviour>& s) {
    // Objectives reference the buildings they wait for by this base.
    s.Implements<BuildingBehaviour>();
    // Id and the offsets are inherited, so their member pointers have the base's type; the casts
    // turn them into member pointers of this class to match its schema.
    s.Field("Id", static_cast<std::string TimedBuildingBehaviour::*>(&TimedBuildingBehaviour::Id));
    s.Field("dialogOffset", static_cast<engine::Vector3 TimedBuildingBehaviour::*>(
                                &TimedBuildingBehaviour::dialogOffset));
    s.Field("interactOffset", static_cast<engine::Vector3 TimedBuildingBehaviour::*>(
                                  &TimedBuildingBehaviour::interactOffset));
    s.Field("proximityTrigger", &TimedBuildingBehaviour::proximityTrigger);
}

void TimedBuildingBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TimedBuildingBehaviour::Construct);
}

void TimedBuildingBehaviour::Construct(ITimeService& timeService,
                                       IHarvestToolUpgrade& harvestToolUpgrade,
                                       IUIManager& uiManager,
                                       IWaypointManagerProvider& waypointManagerProvider) {
    timeService_ = &timeService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    uiManager_ = &uiManager;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void TimedBuildingBehaviour::Awake() {
    materialController_ = GetComponent<IObjectiveFlash>();
    if (!materialController_) {
        engine::log::Error("Material Controller shouldn't bee null for object: " +
                           gameObject()->Name());
    }
}

// Without a trigger the player counts as outside, which lets an expired timer add its waypoint.
bool TimedBuildingBehaviour::PlayerInside() const {
    const PlayerProximityTrigger* trigger = proximityTrigger.Get();
    return trigger != nullptr && trigger->PlayerInActivatedTrigger();
}

void TimedBuildingBehaviour::FinishAction() {
    if (IWaypointManager* waypoints = waypointManagerProvider_ != nullptr
                                          ? waypointManagerProvider_->WaypointManager()
                                          : nullptr) {
        waypoints->RemoveWaypoint(Id, true);
    }
}

FloatingDialog* TimedBuildingBehaviour::GetActionDialog() const {
    const std::optional<std::type_index> type = ActionDialog();
    if (!type || uiManager_ == nullptr) {
        return nullptr;
    }
    return dynamic_cast<FloatingDialog*>(uiManager_->FindDialog(*type));
}

void TimedBuildingBehaviour::SetInteractDistance(float distance) {
    if (PlayerProximityTrigger* trigger = proximityTrigger.Get()) {
        trigger->SetColliderSize(distance);
    }
}

void TimedBuildingBehaviour::SetSecondsLeft(int seconds) {
    // An unchanged value returns early, so a timer given exactly 0 again does not ask for the
    // waypoint a second time.
    if (seconds == SecondsLeft()) {
        return;
    }
    if (seconds >= 1) {
        StoreSecondsLeft(seconds);
        return;
    }
    StoreSecondsLeft(0);
    IWaypointManager* waypoints =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    if (!PlayerInside() && waypoints != nullptr) {
        waypoints->AddWaypoint(Id, transform(), WaypointType::Simple, nullptr, false);
    }
}

// With 50 seconds gone of a duration of 200, the result is 50000 / 200000 = 0.25. One second gives
// 0.005, which is raised to 0.01, as is a clock that stands before the start; past the end the
// result stays at 1. The time service is used unchecked, so callers must have tested it.
float TimedBuildingBehaviour::GetUpgradeProgressNormalized(engine::DateTime start,
                                                           int duration) const {
    const engine::DateTime end = start.AddSeconds(duration);
    const auto total = static_cast<double>((end - start).Ticks()) /
                       static_cast<double>(engine::TimeSpan::TicksPerMillisecond);
    const auto elapsed = static_cast<double>((timeService_->Now() - start).Ticks()) /
                         static_cast<double>(engine::TimeSpan::TicksPerMillisecond);
    // A zero duration is done at once rather than a division by zero.
    if (total <= 0.0) {
        return 1.0F;
    }
    const auto ratio = static_cast<float>(elapsed / total);
    return ratio < 0.01F ? 0.01F : std::min(ratio, 1.0F);
}

void TimedBuildingBehaviour::ProcessActionProgression(ActionData& actionData, bool forced) {
    const std::string startText = actionData.startTime.value_or(std::string());
    // Forcing skips only the connection test; a missing time service or an empty start still stops
    // the step.
    if (timeService_ == nullptr || (!forced && !timeService_->HasConnection()) ||
        startText.empty()) {
        return;
    }
    const auto start = engine::DateTime::ParseExact(startText, TimeHelper::DATE_PATTERN);
    if (!start) {
        CompleteAfterBrokenStart(actionData, "the start is not a date of the form " +
                                                 std::string(TimeHelper::DATE_PATTERN));
        return;
    }
    const engine::DateTime now = timeService_->Now();
    SetActionProgress(GetUpgradeProgressNormalized(*start, actionDuration));
    // The division drops the fraction: with a duration of 60 and 45.9 seconds gone, 45 are counted
    // and 15 remain, so zero is reached only after the full duration.
    const auto passed = (now - *start).Ticks() / engine::TimeSpan::TicksPerSecond;
    SetSecondsLeft(actionDuration - static_cast<int>(passed));
    // The seconds are read back after being stored, so an overdue timer, clamped to 0, completes
    // as well. The completed flag keeps a finished action from being completed again.
    if (SecondsLeft() == 0 && !actionData.isCompleted) {
        CompleteProgress();
    }
}

void TimedBuildingBehaviour::CompleteAfterBrokenStart(const ActionData& actionData,
                                                      const std::string& failure) {
    SetActionProgress(1.0F);
    // Stored directly and not through SetSecondsLeft, so this step adds no waypoint.
    StoreSecondsLeft(0);
    if (actionData.isCompleted) {
        return;
    }
    // Copied before completion so that the log shows the text that failed, even if completing
    // changes the record.
    const std::string startText = actionData.startTime.value_or(std::string());
    CompleteProgress();
    engine::log::Error(
        "Repair is completed automatically because exception happened,actionData.startTime = " +
        startText + ", DateTime start time: " +
        engine::DateTime::MinValue().Format(TimeHelper::DATE_PATTERN) + "\n" + failure);
    engine::log::Error(gameObject()->Name() + ": " + failure);
}

void TimedBuildingBehaviour::ProcessConnectivity() {
    const bool inside = PlayerInside();
    // The UI manager needs no test of its own here, because GetActionDialog returns null without
    // one.
    if (FloatingDialog* dialog = GetActionDialog(); dialog != nullptr && dialog->IsActive()) {
        uiManager_->CloseDialog(*dialog);
    }
    if (inside) {
        // The held reference marks the notice as handled for this stay, so repeated calls do not
        // open it again; if none was obtained, the next call tries again.
        if (!connectivityDialog_ && uiManager_ != nullptr) {
            connectivityDialog_ = uiManager_->GetDialog<NoConnectionFlyingDialog>();
            if (NoConnectionFlyingDialog* notice = connectivityDialog_.Get()) {
                notice->SetFollowTarget(*this);
                if (!notice->IsActive()) {
                    uiManager_->OpenDialog(*notice);
                }
            }
        }
        return;
    }
    if (NoConnectionFlyingDialog* notice = connectivityDialog_.Get()) {
        uiManager_->CloseDialog(*notice);
    }
    // Forgetting the notice once the player is outside lets the next entry fetch and open it
    // again.
    connectivityDialog_.Reset();
}

}  // namespace game

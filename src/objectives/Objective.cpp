/*
 * Takes one scene objective from injection to recorded completion. Construct restores completion
 * from the current map's saved list, and Awake can complete it from a fallback. StartObjective
 * then shows the waypoint and compass arrows, and CompleteObjective checks the required
 * objectives, saves and reports to the objective system. The GUID in id links the saved list, the
 * waypoint and the events. The camera pan and the arrows run as tasks that can outlast the
 * objective, so they watch its lifetime.
 */
#include "objectives/Objective.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/tutorial/ILevelEventPlugin.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"
#include "persistence/records/MapSaveData.h"
#include "world/ICompassService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

// Empty references are skipped and an empty list gives false, so an objective without fallbacks is
// not completed through them.
bool AnyCompleted(const std::vector<engine::Ref<Objective>>& objectives) {
    return std::any_of(objectives.begin(), objectives.end(),
                       [](const engine::Ref<Objective>& o) { return o && o->Completed(); });
}

}  // namespace

void Objective::Describe(engine::Schema<Objective>& s) {
    s.Implements<IObjectiveProgress>();
    s.Field("objectiveName", &Objective::objectiveName);
    s.Field("id", &Objective::id);
    s.Field("panCameraOnObjectiveStart", &Objective::panCameraOnObjectiveStart);
    s.Field("panDelay", &Objective::panDelay);
    s.Field("primarySprite", &Objective::primarySprite);
    s.Field("secondarySprite", &Objective::secondarySprite);
    s.Field("requiredObjectives", &Objective::requiredObjectives);
    s.Field("fallbackObjectives", &Objective::fallbackObjectives);
    s.Field("showWaypoint", &Objective::showWaypoint);
    s.Field("showCompassArrows", &Objective::showCompassArrows);
    s.Field("overrideCompassTarget", &Objective::overrideCompassTarget);
    s.Field("canBeBlockedByGuidance", &Objective::canBeBlockedByGuidance);
    s.Field("pointsCollected", &Objective::pointsCollected);
}

void Objective::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Objective::Construct);
}

void Objective::Construct(ISaveDataService& saveDataService,
                          ILocalizationService& localizationService,
                          ICinematicsService& cinematicsService, IConfigsService& configsService,
                          IWaypointManagerProvider& waypointManagerProvider,
                          IObjectiveSystem& objectiveSystem, ICompassService& compassService) {
    saveDataService_ = &saveDataService;
    cinematicsService_ = &cinematicsService;
    configsService_ = &configsService;
    waypointManagerProvider_ = &waypointManagerProvider;
    objectiveSystem_ = &objectiveSystem;
    compassService_ = &compassService;
    levelEvents_ = GetComponent<ObjectiveLevelEvents>();
    // The field enters as a localization key and leaves as the translated text, so Construct must
    // run once per instance: a second run would look up the translation as a key.
    objectiveName = localizationService.GetLocalizedString(objectiveName);
    LogEmptyRequiredEntries();
    // Without a GUID there is nothing to look up in the saved list; restoring and the plugins'
    // Init are both skipped.
    if (id.empty()) {
        engine::log::Error("GUID NOT SET: " + Label());
        return;
    }
    if (Holds(saveDataService.GetCurrentMapData().completedObjectives, id)) {
        completed_ = true;
    }
    // The plugins come after the restore, so their Init already sees whether the objective is
    // completed.
    for (ILevelEventPlugin* plugin : gameObject()->GetComponents<ILevelEventPlugin>()) {
        plugin->Init(*this);
    }
}

// Catches up on a fallback that is already completed when the objective wakes. Unlike
// CompleteObjective, this neither checks the required objectives nor raises a completion event.
void Objective::Awake() {
    // An objective without a GUID is never recorded.
    if (!Constructed() || id.empty() || !AnyCompleted(fallbackObjectives)) {
        return;
    }
    pointsCollected = GetPointsRequirement();
    completed_ = true;
    SaveObjectiveCompletion();
}

void Objective::OnDestroy() {
    if (compassService_ != nullptr && !compassGuid_.empty()) {
        compassService_->Disable(compassGuid_);
    }
}

// Only the direct predecessor in the registered list counts: in the order A, B, C, the last is
// unlocked once B is completed, whatever A's state. The first objective, one not in the list and
// one without its services count as unlocked. A predecessor whose reference reads empty keeps this
// one locked.
bool Objective::IsUnlocked() const {
    if (objectiveSystem_ == nullptr) {
        return true;
    }
    const std::vector<engine::Ref<Objective>>& objectives = objectiveSystem_->Objectives();
    const auto found =
        std::find_if(objectives.begin(), objectives.end(),
                     [this](const engine::Ref<Objective>& o) { return o && o->id == id; });
    if (found == objectives.end() || found == objectives.begin()) {
        return true;
    }
    const engine::Ref<Objective>& previous = *std::prev(found);
    return previous && previous->Completed();
}

void Objective::StartObjective() {
    DisplayCompassArrows().Forget();
    if (IWaypointManager* waypoints = waypointManagerProvider_->WaypointManager();
        showWaypoint && waypoints != nullptr) {
        waypoints->AddWaypoint(id, FollowTarget(), WaypointType::Objective, nullptr, false);
    }
    objectiveStarted_.Raise(id);
    // Kept last because it can complete the objective at once: listeners then hear of the start
    // before the completion, and the waypoint added above is already there to be removed.
    CompleteWithFallbackObjective();
}

void Objective::CompleteWithFallbackObjective() {
    if (!AnyCompleted(fallbackObjectives)) {
        return;
    }
    // The points are filled before the report, so whoever handles the progress reads the full
    // requirement.
    pointsCollected = GetPointsRequirement();
    objectiveSystem_->OnProgressUpdated(*this);
    CompleteObjective();
}

bool Objective::IsFallbackObjectivesCompleted() const {
    return AnyCompleted(fallbackObjectives);
}

void Objective::CompleteObjective() {
    // An open required objective ends the attempt with nothing saved or raised; completion then
    // needs another call.
    if (!RequiredObjectivesCompleted()) {
        return;
    }
    // The flag, points and saved list are updated before either notification, so a listener that
    // asks finds the objective completed.
    completed_ = true;
    pointsCollected = GetPointsRequirement();
    SaveObjectiveCompletion();
    objectiveCompleted_.Raise(id);
    objectiveSystem_->CompleteObjective(*this);
}

void Objective::SaveObjectiveCompletion() {
    if (id.empty()) {
        engine::log::Error("GUID NOT SET: " + Label() + " is not recorded as completed");
        return;
    }
    std::vector<std::string>& completed = saveDataService_->GetCurrentMapData().completedObjectives;
    // The id may be listed already, so it is added only when absent. The waypoint below is removed
    // in both cases.
    if (!Holds(completed, id)) {
        completed.push_back(id);
    }
    if (IWaypointManager* waypoints = waypointManagerProvider_->WaypointManager();
        showWaypoint && waypoints != nullptr) {
        waypoints->RemoveWaypoint(id, true);
    }
}

void Objective::DeleteObjectiveCompletion() {
    std::vector<std::string>& completed = saveDataService_->GetCurrentMapData().completedObjectives;
    completed.erase(std::remove(completed.begin(), completed.end(), id), completed.end());
}

void Objective::RenewUnderNewId() {
    // The old GUID must leave the saved list before id is replaced, because the removal searches
    // by the current id.
    DeleteObjectiveCompletion();
    id = engine::Guid::NewGuid().ToString();
}

// Empty entries were logged at construction and count as met.
bool Objective::RequiredObjectivesCompleted() const {
    return std::all_of(requiredObjectives.begin(), requiredObjectives.end(),
                       [](const engine::Ref<Objective>& o) { return !o || o->Completed(); });
}

void Objective::LogEmptyRequiredEntries() const {
    const auto empty = std::count_if(requiredObjectives.begin(), requiredObjectives.end(),
                                     [](const engine::Ref<Objective>& o) { return !o; });
    if (empty > 0) {
        engine::log::Error("[Objective] " + Label() + ": " + std::to_string(empty) +
                           " empty entries of requiredObjectives are skipped");
    }
}

void Objective::OnObjectiveClicked() {
    if (FollowTarget() != nullptr) {
        PanCameraToTarget().Forget();
    }
}

engine::Task<void> Objective::PanCameraToTarget() {
    // The objective can be destroyed while the configuration loads. The watch is taken before the
    // wait and tested before any member is used again.
    const engine::LifetimeWatch alive = Watch();
    const ConfigPtr<CameraFollowTargetConfig> config =
        co_await configsService_->GetObjectiveCameraFollowTargetConfig();
    if (alive.Expired()) {
        co_return;
    }
    if (config == nullptr) {
        engine::log::Error("[Objective] " + Label() + ": no camera configuration for the pan");
        co_return;
    }
    cinematicsService_->PlayObjectiveCameraPan(ICameraBehaviour::Instance(), *this, *config);
}

void Objective::OnCameraReturned() {
    compassService_->Restart();
}

engine::Task<void> Objective::DisplayCompassArrows() {
    // Arrows are cleared before the flag is checked, so starting an objective that shows none
    // still removes those of the one before.
    compassService_->DisableAll();
    if (!showCompassArrows) {
        co_return;
    }
    const engine::Vector3 target = GetCompassArrowsTarget();
    // A zero vector means that neither an override nor a follow target was found. The limit
    // applies to the squared length, so 1e-10 is a distance of 0.00001, and a usable target must
    // lie farther than that from the world origin.
    if (target.SqrMagnitude() < 1e-10F) {
        engine::log::Error(std::string(kNoCompassTarget) + " " + Label());
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    // The result is held in a local first, since the objective may be gone after the wait and its
    // member must not be written then.
    std::string guid = co_await compassService_->Display(target);
    if (!alive.Expired()) {
        compassGuid_ = std::move(guid);
    }
}

// The override wins over the follow target, so the arrows can lead somewhere other than the
// waypoint and the camera pan.
engine::Vector3 Objective::GetCompassArrowsTarget() const {
    if (overrideCompassTarget) {
        return overrideCompassTarget->Position();
    }
    if (engine::Transform* target = FollowTarget()) {
        return target->Position();
    }
    return {};
}

std::string Objective::Label() const {
    return gameObject() != nullptr ? "\"" + gameObject()->Name() + "\"" : "an objective";
}

}  // namespace game

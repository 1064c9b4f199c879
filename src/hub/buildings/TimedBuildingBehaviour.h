#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/di/Injectable.h"
#include "engine/format/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "persistence/records/HubActionRecords.h"

namespace game {

class FloatingDialog;
class IHarvestToolUpgrade;
class ITimeService;
class IUIManager;
class IWaypointManagerProvider;
class NoConnectionFlyingDialog;
class PlayerProximityTrigger;

// The hub's buildings with one saved, timed action: the arithmetic that turns a saved start
// text and a duration into progress, whole seconds left and a completion call, the offline
// notice, and the waypoint of a timer that ran out while the player was elsewhere. No time
// left is ever kept: each step recomputes it from the start and the server's now.
class TimedBuildingBehaviour : public BuildingBehaviour, public engine::IInjectable {
public:
    engine::Ref<PlayerProximityTrigger> proximityTrigger;

    static void Describe(engine::Schema<TimedBuildingBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IHarvestToolUpgrade& harvestToolUpgrade,
                   IUIManager& uiManager, IWaypointManagerProvider& waypointManagerProvider);

    PlayerProximityTrigger* Proximity() const { return proximityTrigger.Get(); }
    // The flash of the building's own object, found when it is created.
    IObjectiveFlash* MaterialController() const { return materialController_.Get(); }
    bool PlayerInside() const override;
    // Each frame; the buildings run their own step.
    virtual void Process() {}
    // Removes the building's waypoint.
    void FinishAction() override;
    // The floating dialog of the building's action, when it has one and the scene holds it.
    virtual std::optional<std::type_index> ActionDialog() const { return std::nullopt; }
    FloatingDialog* GetActionDialog() const;
    void SetInteractDistance(float distance);

    // Values below 1 are stored as 0; each such value marks the building with a waypoint while
    // the player is away.
    void SetSecondsLeft(int seconds);

protected:
    // A building without its flash is named and works on without it.
    void Awake() override;
    void Update() override { Process(); }

    // Not forced, nothing while offline; an unreadable start completes the action.
    void ProcessActionProgression(ActionData& actionData, bool forced);
    // The offline step: the action dialog closes, the notice shows while the player is inside.
    void ProcessConnectivity();
    float GetUpgradeProgressNormalized(engine::DateTime start, int duration) const;

    ITimeService* TimeService() const { return timeService_; }
    IUIManager* UIManager() const { return uiManager_; }
    IHarvestToolUpgrade* HarvestToolUpgrade() const { return harvestToolUpgrade_; }
    IWaypointManagerProvider* Waypoints() const { return waypointManagerProvider_; }

private:
    void CompleteAfterBrokenStart(const ActionData& actionData, const std::string& failure);

    ITimeService* timeService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    engine::Ref<NoConnectionFlyingDialog> connectivityDialog_;
    engine::Ref<IObjectiveFlash> materialController_;
};

}  // namespace game

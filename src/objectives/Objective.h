#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "objectives/ObjectiveResourcePack.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ICinematicsService;
class ICompassService;
class IConfigsService;
class ILocalizationService;
class IObjectiveSystem;
class ISaveDataService;
class IWaypointManagerProvider;
class ObjectiveLevelEvents;

// One story step of a hub or the tutorial zone, placed in its scene and known everywhere by
// its GUID. The base of every objective kind: kinds report their points through the system and
// complete through CompleteObjective. A completion is recorded in the current map's
// completedObjectives of the held main record and reaches storage with its next save.
class Objective : public engine::Component, public engine::IInjectable, public IObjectiveProgress {
public:
    static constexpr const char* kNoCompassTarget =
        "Objective does not have a valid target for compass arrows \n<b><color=yellow>Disable "
        "showCompassArrows or provide valid Transform target</color></b>";

    std::string objectiveName;  // the title's text key until construction, then the title
    std::string id;             // the GUID; empty means not set
    bool panCameraOnObjectiveStart = false;
    float panDelay = 1.0F;
    // Empty: the panel shows the database's default objective icon, resp. no second icon.
    engine::AssetRef<engine::Sprite> primarySprite;
    engine::AssetRef<engine::Sprite> secondarySprite;
    // All must be completed before this one may complete.
    std::vector<engine::Ref<Objective>> requiredObjectives;
    // Any one completed completes this one by itself.
    std::vector<engine::Ref<Objective>> fallbackObjectives;
    bool showWaypoint = true;
    bool showCompassArrows = true;
    engine::Ref<engine::Transform> overrideCompassTarget;
    bool canBeBlockedByGuidance = false;
    int pointsCollected = 0;

    static void Describe(engine::Schema<Objective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, ILocalizationService& localizationService,
                   ICinematicsService& cinematicsService, IConfigsService& configsService,
                   IWaypointManagerProvider& waypointManagerProvider,
                   IObjectiveSystem& objectiveSystem, ICompassService& compassService);

    const std::string& Name() const { return objectiveName; }
    const std::string& Id() const { return id; }
    bool PanCameraOnObjectiveStart() const { return panCameraOnObjectiveStart; }
    float PanDelay() const { return panDelay; }
    const engine::Sprite* PrimarySprite() const { return primarySprite.Get(); }
    const engine::Sprite* SecondarySprite() const { return secondarySprite.Get(); }
    bool CanBeBlockedByGuidance() const { return canBeBlockedByGuidance; }
    // The panel's "{0}"; a kind that counts from the world reads it there instead.
    virtual int PointsCollected() const { return pointsCollected; }
    ObjectiveLevelEvents* LevelEvents() const { return levelEvents_.Get(); }
    bool Completed() const override { return completed_; }
    // Repeatable kinds set it back.
    void SetCompleted(bool completed) { completed_ = completed; }

    // Raised with the GUID.
    engine::Event<const std::string&>& OnObjectiveCompleted() override {
        return objectiveCompleted_;
    }
    engine::Event<const std::string&>& OnObjectiveStarted() { return objectiveStarted_; }

    // The first registered objective, one after a completed one, or one not registered.
    bool IsUnlocked() const;

    // The world target of waypoint, compass and camera pan; set by the kinds.
    virtual engine::Transform* FollowTarget() const { return followTarget_.Get(); }
    void SetFollowTarget(engine::Transform* target) { followTarget_ = target; }

    virtual int GetPointsRequirement() { return 1; }
    virtual std::vector<ObjectiveResourcePack> GetObjectiveRequirements() { return {}; }
    virtual int GetToolLevelRequirement() { return 0; }

    // Becomes the current objective: compass, waypoint, start event, fallback check.
    virtual void StartObjective();
    // Nothing while a required objective is open; otherwise completed, recorded, events
    // raised, the system told. A repeated completion repeats the events, not the record.
    virtual void CompleteObjective();
    void SaveObjectiveCompletion();
    void DeleteObjectiveCompletion();
    // For the kinds that repeat: the saved completion goes and a fresh random GUID comes, so
    // the save never holds them completed and the next load runs them again.
    void RenewUnderNewId();
    void CompleteWithFallbackObjective();
    bool IsFallbackObjectivesCompleted() const;

    // Pans the camera to the target, when there is one.
    virtual void OnObjectiveClicked();
    virtual void OnCameraPanned() {}
    void OnCameraReturned();

    // Started and not awaited by its callers.
    engine::Task<void> DisplayCompassArrows();
    // The override target, else the follow target, else zero.
    engine::Vector3 GetCompassArrowsTarget() const;

protected:
    // First activation: every objective of the scene has its saved flag by now.
    void Awake() override;
    void OnDestroy() override;

    ISaveDataService* SaveDataService() const { return saveDataService_; }
    IObjectiveSystem* ObjectiveSystem() const { return objectiveSystem_; }
    IConfigsService* ConfigsService() const { return configsService_; }
    // The object's name, for messages.
    std::string Label() const;
    bool RequiredObjectivesCompleted() const;

private:
    bool Constructed() const { return saveDataService_ != nullptr; }
    void LogEmptyRequiredEntries() const;
    engine::Task<void> PanCameraToTarget();

    ISaveDataService* saveDataService_ = nullptr;
    ICinematicsService* cinematicsService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    ICompassService* compassService_ = nullptr;
    engine::Ref<ObjectiveLevelEvents> levelEvents_;
    engine::Ref<engine::Transform> followTarget_;
    std::string compassGuid_;
    bool completed_ = false;
    engine::Event<const std::string&> objectiveCompleted_;
    engine::Event<const std::string&> objectiveStarted_;
};

}  // namespace game

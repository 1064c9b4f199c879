/*
 * Holds the state of the objectives and announces its changes through events. The getters answer
 * from members, while the event accessors hand out the member events themselves, so listeners
 * subscribe directly on the system. The scene's objectives arrive through RegisterObjectives, and
 * the current and displayed objective are tracked as two separate handles. Save data and scene
 * services come in by reference, and Contracts names the interfaces under which other code reaches
 * this one class.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/objectives/IEnterHubObjective.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/objectives/IObjectiveOrder.h"
#include "foundation/contracts/objectives/IObjectivesInitialization.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

class ISaveDataService;
class ISceneService;
class MapSaveData;

// The project-wide objective system. The scene's objectives are weak handles: at the start
// of a scene change the system drops them with the current and displayed objective, so until
// the next registration only the saved lists answer.
class ObjectiveSystem final : public IObjectiveSystem,
                              public IObjectiveOrder,
                              public IObjectiveIdEvents,
                              public IEnterHubObjective,
                              public IObjectivesInitialization,
                              public engine::IDisposable {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService>;
    using Contracts =
        engine::Contracts<IObjectiveSystem, ISceneObjectives, ICompletedObjectives,
                          IDisplayedObjectiveEvents, IObjectiveOrder, IObjectiveIdEvents,
                          IEnterHubObjective, IObjectivesInitialization, engine::IDisposable>;

    // Both services are kept as references, so they must outlive the system.
    ObjectiveSystem(ISaveDataService& saveDataService, ISceneService& sceneService);

    // The list holds weak handles, so a caller has to check each handle before using it. The
    // reference shows the live member, not a snapshot.
    const std::vector<engine::Ref<Objective>>& Objectives() const override { return objectives_; }
    bool Initialized() const override { return initialized_; }
    bool IsObjectivesRegistered() const override { return registered_; }

    engine::Event<Objective&>& OnObjectiveProgressUpdated() override { return progressUpdated_; }
    engine::Event<>& OnDisplayObjectiveChanged() override { return displayChanged_; }
    engine::Event<Objective&>& OnObjectiveCompleted() override { return objectiveCompleted_; }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override {
        return objectiveIdCompleted_;
    }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override {
        return objectiveIdStarted_;
    }
    // Returned by value, so a caller's copy of the id stays usable after the current objective's
    // handle has been dropped.
    std::string CurrentObjectiveId() override;
    engine::Event<Objective&>& OnObjectiveStarted() override { return objectiveStarted_; }
    engine::Event<>& OnInitialized() override { return initializedEvent_; }
    // Reads sceneStarted_, not initialized_. While a scene change is under way this can be false
    // although Initialized() is still true, so the two are not interchangeable.
    bool IsInitialized() const override { return sceneStarted_; }

    void OnProgressUpdated(Objective& objective) override;
    bool IsObjectiveCompleted(const std::string& guid) override;
    void UpdateObjective() override;
    void RegisterObjectives(std::vector<engine::Ref<Objective>> objectives) override;
    bool IsFirstObjectiveOnScene() override;
    bool IsFirstObjectivePending() override;
    void CompleteObjective(Objective& objective) override;
    void CompleteObjective(const std::string& objectiveId) override;
    void CompleteSceneObjectives(const std::string& objectiveId) override;
    // Null when the handle is empty or its objective is gone, as between the start of a scene
    // change and the next registration. The same holds for the displayed objective below.
    Objective* GetCurrentObjective() override { return currentObjective_.Get(); }
    Objective* GetDisplayObjective() override { return displayedObjective_.Get(); }
    Objective* GetFirstNotCompletedObjective() override;
    void StartCurrentObjective() override;

    bool IsEnterHubObjectiveActive() override;
    std::optional<MapType> EnterHubObjectiveMap() override;
    void ClickEnterHubObjective() override;

    void Dispose() override;

private:
    void OnSceneChangeStarted();
    // The displayed objective's completion, handed the current one while objectives remain.
    void RaiseCompleted();

    ISaveDataService& saveDataService_;
    ISceneService& sceneService_;
    std::vector<engine::Ref<Objective>> objectives_;
    // Kept apart from the current objective because the two can differ; code that changes one must
    // not assume that the other follows.
    engine::Ref<Objective> displayedObjective_;
    engine::Ref<Objective> currentObjective_;
    bool initialized_ = false;
    // Unlike initialized_, cleared when a scene change starts.
    bool sceneStarted_ = false;
    bool registered_ = false;
    engine::Event<Objective&> progressUpdated_;
    engine::Event<> displayChanged_;
    engine::Event<Objective&> objectiveCompleted_;
    engine::Event<const std::string&> objectiveIdCompleted_;
    engine::Event<const std::string&> objectiveIdStarted_;
    engine::Event<Objective&> objectiveStarted_;
    engine::Event<> initializedEvent_;
    // Stays 0 until a subscription to the scene change is stored here.
    engine::SubscriptionId sceneChangeStarted_ = 0;
};

}  // namespace game

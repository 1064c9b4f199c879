/*
 * Declares a fading widget that joins two sources, the record of completed objectives and the live
 * completion event, into one permission to be shown. The service pointers stay null until
 * Construct has run, and the methods that use them test for that.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "hub/FadingFloatingWidget.h"

namespace game {

class ICompletedObjectives;
class IObjectiveSystem;
class ISceneService;
class ITimeService;
class IUIManager;
class IZombieNestsEntry;

// Over the scientist once the nests are open to the player (during play too); it opens the
// nests map.
class ScientistFloatingExpandingWidget final : public FadingFloatingWidget,
                                               public engine::IInjectable {
public:
    static constexpr const char* NESTS_OBJECTIVE = "4beb7671-7707-4e65-9094-609fcf4817a6";

    // Adds no schema fields of its own; what is described here comes from the base widget.
    static void Describe(engine::Schema<ScientistFloatingExpandingWidget>& s) {
        s.Base<BaseFloatingExpandingWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ICompletedObjectives& completed,
                   IZombieNestsEntry& nests, ITimeService& timeService, ISceneService& scene,
                   IUIManager& uiManager);
    void OnActionClicked() override;

protected:
    void OnEnable() override;
    // Assigning an empty subscription ends the current one, so completions are not handled while
    // the widget is disabled.
    void OnDisable() override { objectiveCompleted_ = {}; }
    void Start() override;

private:
    IObjectiveSystem* objectiveSystem_ = nullptr;
    ICompletedObjectives* completed_ = nullptr;
    IZombieNestsEntry* nests_ = nullptr;
    engine::ScopedSubscription objectiveCompleted_;
};

}  // namespace game

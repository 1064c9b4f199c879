/*
 * Ties a grid rescan to one objective. Construct stores the services, listens for completions and
 * then runs the Constructed hook; both the completion handler and derived classes go through
 * RescanIfCompleted, which schedules on the coroutine runner whatever callable the derived
 * Rescan() returns.
 */
#include "world/navigation/ObjectiveRescan.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "world/INavigationService.h"

namespace game {

void ObjectiveRescan::Describe(engine::Schema<ObjectiveRescan>& s) {
    s.Field("objectiveId", &ObjectiveRescan::objectiveId);
    s.Field("delay", &ObjectiveRescan::delay);
}

void ObjectiveRescan::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectiveRescan::Construct);
}

void ObjectiveRescan::Construct(IObjectiveIdEvents& completions, ICompletedObjectives& objectives,
                                ISceneService& sceneService, ICoroutineRunner& coroutineRunner,
                                INavigationService& navigationService) {
    objectives_ = &objectives;
    coroutineRunner_ = &coroutineRunner;
    navigationService_ = &navigationService;
    completed_ = engine::ScopedSubscription(completions.OnObjectiveIdCompleted(),
                                            [this](const std::string& completedId) {
                                                // The event reports every objective's id, so the
                                                // others are filtered out here.
                                                if (completedId == objectiveId) {
                                                    RescanIfCompleted(0.0F);
                                                }
                                            });
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        completed_ = {};
        sceneChangeStarted_ = {};
    });
    // Comes last because an override may call RescanIfCompleted, which needs the service pointers
    // set above.
    Constructed();
}

void ObjectiveRescan::RescanIfCompleted(float sceneStartDelay) {
    // Checked on the completion event too, so the objective must already count as completed when
    // that event fires, or nothing is scheduled.
    if (!objectives_->IsObjectiveCompleted(objectiveId)) {
        return;
    }
    // Rescan() builds its callable now, and the lambda holds only that and the service pointer,
    // not this component. With the default delay of 1, a completion waits 1 second and a scene
    // start 1 + 3 = 4.
    coroutineRunner_->Delay(delay + sceneStartDelay, [navigation = navigationService_,
                                                      rescan = Rescan()] { rescan(*navigation); });
}

}  // namespace game

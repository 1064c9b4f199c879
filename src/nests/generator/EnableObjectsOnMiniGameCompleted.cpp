/*
 * Waits for the mini-game starter on the same object to report completion, then switches the two
 * authored lists of objects.
 */
#include "nests/generator/EnableObjectsOnMiniGameCompleted.h"

#include "engine/core/Log.h"
#include "foundation/utils/SceneObjectHelpers.h"
#include "ui/popups/IMinigameStarter.h"

namespace game {
void EnableObjectsOnMiniGameCompleted::Describe(
    engine::Schema<EnableObjectsOnMiniGameCompleted>& s) {
    // The names are the keys the authored data is matched by, so renaming one needs the data
    // changed with it.
    s.Field("objectsToEnable", &EnableObjectsOnMiniGameCompleted::objectsToEnable);
    s.Field("objectsToDisable", &EnableObjectsOnMiniGameCompleted::objectsToDisable);
}

void EnableObjectsOnMiniGameCompleted::Awake() {
    IMinigameStarter* starter = gameObject()->GetComponent<IMinigameStarter>();
    if (starter == nullptr) {
        engine::log::Error("[EnableObjectsOnMiniGameCompleted] " + gameObject()->Name() +
                           " has no mini-game starter: nothing is switched");
        return;
    }
    // Held as a member so the subscription ends with the component; the handler captures this and
    // must not outlive it.
    completed_ =
        engine::ScopedSubscription(starter->OnComplete(), [this] { OnMiniGameCompleted(); });
}

void EnableObjectsOnMiniGameCompleted::OnMiniGameCompleted() {
    Extensions::SetAllActive(objectsToEnable, true);
    Extensions::SetAllActive(objectsToDisable, false);
}

}  // namespace game

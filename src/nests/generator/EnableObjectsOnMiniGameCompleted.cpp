#include "nests/generator/EnableObjectsOnMiniGameCompleted.h"

#include "engine/core/Log.h"
#include "ui/popups/IMinigameStarter.h"

namespace game {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& listed : objects) {
        if (engine::GameObject* object = listed.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace

void EnableObjectsOnMiniGameCompleted::Describe(
    engine::Schema<EnableObjectsOnMiniGameCompleted>& s) {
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
    completed_ =
        engine::ScopedSubscription(starter->OnComplete(), [this] { OnMiniGameCompleted(); });
}

void EnableObjectsOnMiniGameCompleted::OnMiniGameCompleted() {
    SetAllActive(objectsToEnable, true);
    SetAllActive(objectsToDisable, false);
}

}  // namespace game

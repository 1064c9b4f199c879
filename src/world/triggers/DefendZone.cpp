#include "world/triggers/DefendZone.h"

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

void DefendZone::Describe(engine::Schema<DefendZone>& s) {
    s.Implements<IDefendZone>();
    s.Field("startObjects", &DefendZone::startObjects);
    s.Field("objectsToEnableOnComplete", &DefendZone::objectsToEnableOnComplete);
    s.Field("objectsToDisableOnComplete", &DefendZone::objectsToDisableOnComplete);
}

void DefendZone::Activate() {
    if (active_) {
        return;
    }
    active_ = true;
    SetAllActive(startObjects, true);
    onActivated_.Raise();
}

void DefendZone::Deactivate() {
    if (!active_) {
        return;
    }
    active_ = false;
    onDeactivated_.Raise();
}

void DefendZone::AutoComplete() {
    SetAllActive(objectsToEnableOnComplete, true);
    SetAllActive(objectsToDisableOnComplete, false);
    if (active_) {
        active_ = false;
        onDeactivated_.Raise();
    }
    onCompleted_.Raise();
    gameObject()->SetActive(false);
}

}  // namespace game

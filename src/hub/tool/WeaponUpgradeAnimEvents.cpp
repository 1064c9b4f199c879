/*
 * Turns the named animation marker into the OnUpgraded event and returns false for other markers,
 * so the caller can tell they were not handled.
 */
#include "hub/tool/WeaponUpgradeAnimEvents.h"

namespace game {

void WeaponUpgradeAnimEvents::Describe(engine::Schema<WeaponUpgradeAnimEvents>& s) {
    s.Implements<engine::IAnimationEventReceiver>();
}

bool WeaponUpgradeAnimEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "OnUpgradeEvent") {
        return false;
    }
    OnUpgradeEvent();
    return true;
}

}  // namespace game

/*
 * Hides the objective arrow on expedition maps: injection supplies the map type provider, and Init
 * reads it once to decide.
 */
#include "player/behaviour/PlayerObjectiveNavigation.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

void PlayerObjectiveNavigation::Describe(engine::Schema<PlayerObjectiveNavigation>& s) {
    s.Field("arrowTransform", &PlayerObjectiveNavigation::arrowTransform);
}

void PlayerObjectiveNavigation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerObjectiveNavigation::Construct);
}

// With no provider injected or no arrow set, nothing happens and the arrow keeps the active state
// it already has.
void PlayerObjectiveNavigation::Init(PlayerBehaviour&) {
    // Only the arrow goes: this plugin sits on the player itself.
    if (mapTypeProvider_ != nullptr && mapTypeProvider_->MapType() == MapType::Expedition &&
        arrowTransform) {
        arrowTransform->gameObject()->SetActive(false);
    }
}

}  // namespace game

/*
 * Switches two lists of objects to opposite states, depending on whether all watched resources are
 * destroyed. Start, resource initialisations and deaths all lead to ShowState, which works out the
 * state anew each time, so extra calls do no harm and their order does not matter.
 */
#include "world/destructibles/EnableOnResourcesDestroyed.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/SceneObjectHelpers.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
void EnableOnResourcesDestroyed::Describe(engine::Schema<EnableOnResourcesDestroyed>& s) {
    s.Field("objectsToEnable", &EnableOnResourcesDestroyed::objectsToEnable);
    s.Field("objectsToDisable", &EnableOnResourcesDestroyed::objectsToDisable);
    s.Field("resources", &EnableOnResourcesDestroyed::resources);
}

void EnableOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnableOnResourcesDestroyed::Construct);
}

void EnableOnResourcesDestroyed::Construct() {
    subscriptions_.Clear();
    SubscribeToDeaths(subscriptions_, resources, ResourceDeathEvent::Death,
                      "EnableOnResourcesDestroyed", *gameObject(), [this] { ShowState(); });
    // A resource may initialise after Start has already shown a state, so each initialisation
    // tests again.
    SubscribeToInits(subscriptions_, resources, [this] { ShowState(); });
}

void EnableOnResourcesDestroyed::ShowState() {
    const bool allDestroyed = AllResourcesDestroyed(resources);
    // With two of three resources destroyed, the first list goes off and the second on. An object
    // in both lists ends as the second call leaves it.
    Extensions::SetAllActive(objectsToEnable, allDestroyed);
    Extensions::SetAllActive(objectsToDisable, !allDestroyed);
}

}  // namespace game

/*
 * Ties a resource's damageable switch to one objective, looking the resource up at construction
 * and applying the state then and at display changes.
 */
#include "objectives/reactions/ResourceInteractionObjectiveRequirement.h"

#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void ResourceInteractionObjectiveRequirement::Describe(
    engine::Schema<ResourceInteractionObjectiveRequirement>& s) {
    s.Field("objective", &ResourceInteractionObjectiveRequirement::objective);
}

void ResourceInteractionObjectiveRequirement::Constructed() {
    resource_ = GetComponent<ResourceBehaviour>();
    Apply();
}

void ResourceInteractionObjectiveRequirement::Apply() {
    ResourceBehaviour* resource = resource_.Get();
    // An absent or dead resource is left as it is, and listening goes on.
    if (resource == nullptr || !resource->Alive()) {
        return;
    }
    const bool completed = Completed(objective);
    resource->SetDamageable(completed);
    if (completed) {
        StopListening();
    }
}

}  // namespace game

/*
 * Combines two conditions that can be met in either order: a completed objective and an NPC
 * sequence element that reports its target reached. Each one's event leads to Apply, which checks
 * both again and sets the objects on or off.
 */
#include "objectives/reactions/ObjectEnablerOnNpcSequenceCompleted.h"

#include "foundation/contracts/hub/INpcSequenceElement.h"
#include "objectives/Objective.h"

namespace game {

void ObjectEnablerOnNpcSequenceCompleted::Describe(
    engine::Schema<ObjectEnablerOnNpcSequenceCompleted>& s) {
    s.Field("requiredNpcSequence", &ObjectEnablerOnNpcSequenceCompleted::requiredNpcSequence);
    s.Field("requiredObjectiveId", &ObjectEnablerOnNpcSequenceCompleted::requiredObjectiveId);
    s.Field("activeObjects", &ObjectEnablerOnNpcSequenceCompleted::activeObjects);
}

void ObjectEnablerOnNpcSequenceCompleted::Constructed() {
    if (INpcSequenceElement* element = requiredNpcSequence.Get()) {
        targetReached_ =
            engine::ScopedSubscription(element->OnTargetReached(), [this] { Apply(); });
    }
    // Covers a scene loaded with both conditions already met, where no further event may come.
    // Without an element this switches the objects off.
    Apply();
}

void ObjectEnablerOnNpcSequenceCompleted::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == requiredObjectiveId) {
        Apply();
    }
}

void ObjectEnablerOnNpcSequenceCompleted::Apply() {
    // The element is asked only once the objective is done.
    const INpcSequenceElement* element = requiredNpcSequence.Get();
    SetObjectsActive(activeObjects, Completed(requiredObjectiveId) && element != nullptr &&
                                        element->TargetReached());
}

}  // namespace game

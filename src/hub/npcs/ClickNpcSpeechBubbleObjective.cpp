/*
 * Turns the player's steps through an NPC's speech bubble into objective points and completes the
 * objective at the last step. The bubble drives it through AddCollectedPoint, and the number of
 * points needed is asked of the bubble each time, not stored. Injection runs the base class first,
 * then points the camera target at the flashing material.
 */
#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void ClickNpcSpeechBubbleObjective::Describe(engine::Schema<ClickNpcSpeechBubbleObjective>& s) {
    s.Base<Objective>();
    s.Field("objectiveFlashMaterial", &ClickNpcSpeechBubbleObjective::objectiveFlashMaterial);
    s.Field("npcSpeechBubble", &ClickNpcSpeechBubbleObjective::npcSpeechBubble);
}

void ClickNpcSpeechBubbleObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ClickNpcSpeechBubbleObjective::ConstructClickNpcSpeechBubble);
}

void ClickNpcSpeechBubbleObjective::ConstructClickNpcSpeechBubble() {
    // The reference is typed as an interface, so the transform is reached by a cast to Component;
    // when it is empty the follow target is left unset here.
    if (auto* material = dynamic_cast<engine::Component*>(objectiveFlashMaterial.Get())) {
        SetFollowTarget(material->transform());
    }
    if (npcSpeechBubble.Get() == nullptr) {
        engine::log::Error("[ClickNpcSpeechBubbleObjective] " + Label() +
                           " has no speech bubble; it stays incomplete");
    }
}

int ClickNpcSpeechBubbleObjective::GetPointsRequirement() {
    const NpcSequenceElementSpeechBubbleTitleAndButton* bubble = npcSpeechBubble.Get();
    // The fallback is 1 because 0 would count as met before a single point was collected.
    return bubble != nullptr ? bubble->SequenceElementsCount() : 1;
}

void ClickNpcSpeechBubbleObjective::AddCollectedPoint() {
    // With 3 stages, calls take the count to 1, 2 and 3, reporting progress each time; a further
    // call leaves it at 3 and goes straight to the completion check.
    if (pointsCollected + 1 <= GetPointsRequirement()) {
        ++pointsCollected;
        if (IObjectiveSystem* system = ObjectiveSystem()) {
            system->OnProgressUpdated(*this);
        }
    }
    if (pointsCollected >= GetPointsRequirement()) {
        CompleteObjective();
    }
}

void ClickNpcSpeechBubbleObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = objectiveFlashMaterial.Get()) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game

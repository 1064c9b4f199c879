#pragma once

#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IObjectiveFlash;
class NpcSequenceElementSpeechBubbleTitleAndButton;

// Read an NPC's staged speech bubble through: one point per stage the player moves it on,
// current or not; the last stage completes it. The camera is led to the material that flashes.
class ClickNpcSpeechBubbleObjective : public Objective {
public:
    engine::Ref<IObjectiveFlash> objectiveFlashMaterial;  // may be empty
    engine::Ref<NpcSequenceElementSpeechBubbleTitleAndButton> npcSpeechBubble;

    static void Describe(engine::Schema<ClickNpcSpeechBubbleObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructClickNpcSpeechBubble();

    // The bubble's stages; 1 without a bubble.
    int GetPointsRequirement() override;
    void OnCameraPanned() override;
    // Called by the bubble each time the player moves it on.
    void AddCollectedPoint();
};

}  // namespace game

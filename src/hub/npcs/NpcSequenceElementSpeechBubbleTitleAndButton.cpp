#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"

#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"

namespace game {

void SpeechBubbleStage::Describe(engine::Schema<SpeechBubbleStage>& s) {
    s.Field("titleText", &SpeechBubbleStage::titleText);
    s.Field("buttonText", &SpeechBubbleStage::buttonText);
    s.Field("icon", &SpeechBubbleStage::icon);
}

void NpcSequenceElementSpeechBubbleTitleAndButton::Describe(
    engine::Schema<NpcSequenceElementSpeechBubbleTitleAndButton>& s) {
    s.Field("npcSpeechBubbleObjective",
            &NpcSequenceElementSpeechBubbleTitleAndButton::npcSpeechBubbleObjective);
    s.Field("speechBubbleStages",
            &NpcSequenceElementSpeechBubbleTitleAndButton::speechBubbleStages);
}

void NpcSequenceElementSpeechBubbleTitleAndButton::AdvanceStage() {
    if (stageIndex_ < SequenceElementsCount()) {
        onStageIndexChanged_.Raise(++stageIndex_);
    }
    ClickNpcSpeechBubbleObjective* objective = npcSpeechBubbleObjective.Get();
    if (objective != nullptr && objective->PointsCollected() < objective->GetPointsRequirement()) {
        objective->AddCollectedPoint();
    }
}

}  // namespace game

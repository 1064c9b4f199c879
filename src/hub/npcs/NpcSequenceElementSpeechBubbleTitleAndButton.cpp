/*
 * Puts up the bubble of the current stage and lets its button drive the stages: Show gives the
 * layer a callback to AdvanceStage, which moves the index, may credit the click objective and then
 * shows the following bubble itself. The index starts at 0 with each new component and only grows.
 */
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"

#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void SpeechBubbleStage::Describe(engine::Schema<SpeechBubbleStage>& s) {
    s.Field("titleText", &SpeechBubbleStage::titleText);
    s.Field("buttonText", &SpeechBubbleStage::buttonText);
    s.Field("icon", &SpeechBubbleStage::icon);
}

void NpcSequenceElementSpeechBubbleTitleAndButton::Describe(
    engine::Schema<NpcSequenceElementSpeechBubbleTitleAndButton>& s) {
    s.Base<NpcSequenceSpeechBubble>();
    s.Field("npcSpeechBubbleObjective",
            &NpcSequenceElementSpeechBubbleTitleAndButton::npcSpeechBubbleObjective);
    s.Field("speechBubbleStages",
            &NpcSequenceElementSpeechBubbleTitleAndButton::speechBubbleStages);
}

void NpcSequenceElementSpeechBubbleTitleAndButton::AdvanceStage() {
    // The index stops at the stage count: with 3 stages it runs from 0 to 3, and at 3 Show
    // displays nothing.
    if (stageIndex_ < SequenceElementsCount()) {
        onStageIndexChanged_.Raise(++stageIndex_);
    }
    ClickNpcSpeechBubbleObjective* objective = npcSpeechBubbleObjective.Get();
    if (objective != nullptr && objective->PointsCollected() < objective->GetPointsRequirement()) {
        objective->AddCollectedPoint();
        // Show does nothing while a bubble is held, so the old one has to go first.
        DropShown();
        Show();
    }
}

void NpcSequenceElementSpeechBubbleTitleAndButton::Show() {
    if (ShownBubble() != nullptr || stageIndex_ >= SequenceElementsCount()) {
        return;
    }
    WorldSpaceDialog* layer = Layer();
    engine::Transform* follow = Follow();
    if (layer == nullptr || follow == nullptr) {
        return;
    }
    const SpeechBubbleStage& stage = speechBubbleStages[static_cast<std::size_t>(stageIndex_)];
    Keep(layer->DisplayBubble(
        stage.icon.Shared(), Localized(stage.titleText), Localized(stage.buttonText),
        [self = engine::Ref<NpcSequenceElementSpeechBubbleTitleAndButton>(this)] {
            // The press may come after this component is gone; it is then ignored.
            if (NpcSequenceElementSpeechBubbleTitleAndButton* bubble = self.Get()) {
                bubble->AdvanceStage();
            }
        },
        *follow));
}

}  // namespace game

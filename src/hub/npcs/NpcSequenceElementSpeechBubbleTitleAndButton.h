#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequenceSpeechBubble.h"
#include "hub/npcs/SpeechBubbleStage.h"

namespace game {

class ClickNpcSpeechBubbleObjective;

// A staged bubble: the current stage's icon, title and button; the button moves it on a stage
// and earns the click objective a point. Past its last stage it shows nothing.
class NpcSequenceElementSpeechBubbleTitleAndButton final : public NpcSequenceSpeechBubble {
public:
    engine::Ref<ClickNpcSpeechBubbleObjective> npcSpeechBubbleObjective;  // may be empty
    std::vector<SpeechBubbleStage> speechBubbleStages;

    static void Describe(engine::Schema<NpcSequenceElementSpeechBubbleTitleAndButton>& s);

    // The button's press: the next stage while there is one, raised with its index, then,
    // while the click objective lacks points, a point and the next stage's bubble at once.
    void AdvanceStage();
    int StageIndex() const { return stageIndex_; }
    int SequenceElementsCount() const { return static_cast<int>(speechBubbleStages.size()); }
    engine::Event<int>& OnStageIndexChanged() { return onStageIndexChanged_; }

protected:
    void Show() override;

private:
    int stageIndex_ = 0;
    engine::Event<int> onStageIndexChanged_;
};

}  // namespace game

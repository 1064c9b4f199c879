#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/SpeechBubbleStage.h"

namespace game {

class ClickNpcSpeechBubbleObjective;

// The speech-bubble stage of an NPC's sequence whose button moves it on a stage. The bubble
// itself comes with the hub's NPCs; until then only the stages, their change and the click
// objective's point are kept.
class NpcSequenceElementSpeechBubbleTitleAndButton : public engine::Component {
public:
    engine::Ref<ClickNpcSpeechBubbleObjective> npcSpeechBubbleObjective;  // may be empty
    std::vector<SpeechBubbleStage> speechBubbleStages;

    static void Describe(engine::Schema<NpcSequenceElementSpeechBubbleTitleAndButton>& s);

    // The button's press: the next stage while there is one, raised with its index, then a
    // point for the click objective while it lacks some.
    void AdvanceStage();
    int StageIndex() const { return stageIndex_; }
    int SequenceElementsCount() const { return static_cast<int>(speechBubbleStages.size()); }
    engine::Event<int>& OnStageIndexChanged() { return onStageIndexChanged_; }

private:
    int stageIndex_ = 0;
    engine::Event<int> onStageIndexChanged_;
};

}  // namespace game

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The speech-bubble stage of an NPC's sequence whose button moves it on a stage. The bubble
// itself comes with the hub's NPCs; until then only the stage and its change are kept.
class NpcSequenceElementSpeechBubbleTitleAndButton : public engine::Component {
public:
    static void Describe(engine::Schema<NpcSequenceElementSpeechBubbleTitleAndButton>&) {}

    // The button's press: the next stage, raised with its index.
    void AdvanceStage() { onStageIndexChanged_.Raise(++stageIndex_); }
    int StageIndex() const { return stageIndex_; }
    engine::Event<int>& OnStageIndexChanged() { return onStageIndexChanged_; }

private:
    int stageIndex_ = 0;
    engine::Event<int> onStageIndexChanged_;
};

}  // namespace game

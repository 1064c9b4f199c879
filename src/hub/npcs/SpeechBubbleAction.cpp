/*
 * Looks up the sequence element on its own object at Awake and hands it out later, null if none
 * was found.
 */
#include "hub/npcs/SpeechBubbleAction.h"

#include "engine/scene/GameObject.h"
#include "hub/npcs/NpcSequenceElement.h"

namespace game {

void SpeechBubbleAction::Awake() {
    sequenceElement_ = gameObject()->GetComponent<NpcSequenceElement>();
}

NpcSequenceElement* SpeechBubbleAction::SequenceElement() const {
    return sequenceElement_.Get();
}

}  // namespace game

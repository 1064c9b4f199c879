#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class NpcSequenceElement;

// What a sequence bubble's button does; it belongs to the element on its own object.
class SpeechBubbleAction : public engine::Component {
public:
    virtual void DoAction() = 0;
    NpcSequenceElement* SequenceElement() const;

protected:
    void Awake() override;

private:
    engine::Ref<NpcSequenceElement> sequenceElement_;
};

}  // namespace game

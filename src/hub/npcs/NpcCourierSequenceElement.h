#pragma once

#include "hub/npcs/NpcSequenceElement.h"

namespace game {

// The courier's step out of his room: it goes on only while the room's door lets it.
class NpcCourierSequenceElement final : public NpcSequenceElement {
public:
    static void Describe(engine::Schema<NpcCourierSequenceElement>& s) {
        s.Base<NpcSequenceElement>();
    }

    void Process() override {
        if (canProgressSequence_) {
            NpcSequenceElement::Process();
        }
    }
    void SetCanProgressSequence(bool canProgress) { canProgressSequence_ = canProgress; }
    bool CanProgressSequence() const { return canProgressSequence_; }

private:
    bool canProgressSequence_ = true;
};

}  // namespace game

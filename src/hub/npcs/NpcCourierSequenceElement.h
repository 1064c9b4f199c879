#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The courier's walk out of its room as the room's door holds and releases it. The walk
// itself comes with the hub's NPCs; until then only whether it may go on is kept.
class NpcCourierSequenceElement : public engine::Component {
public:
    static void Describe(engine::Schema<NpcCourierSequenceElement>&) {}

    void SetCanProgressSequence(bool canProgress) { canProgressSequence_ = canProgress; }
    bool CanProgressSequence() const { return canProgressSequence_; }

private:
    bool canProgressSequence_ = true;
};

}  // namespace game

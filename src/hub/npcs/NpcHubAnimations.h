#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A hub NPC's figure as the buildings ask it to move: raised when the NPC reaches the place it
// walks to. Its walking comes with the hub's NPCs; until then a request is only counted.
class NpcHubAnimations : public engine::Component {
public:
    static void Describe(engine::Schema<NpcHubAnimations>&) {}

    engine::Event<>& OnNpcReachedDestination() { return reachedDestination_; }
    void MoveToDestination() { ++moveRequests_; }
    int MoveRequests() const { return moveRequests_; }

private:
    engine::Event<> reachedDestination_;
    int moveRequests_ = 0;
};

}  // namespace game

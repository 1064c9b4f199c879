#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The garage mechanic's figure as the garage hears it: raised when the mechanic reaches the
// place it walks to. Its walking comes with the hub's NPCs.
class NpcMechanicAnimations final : public engine::Component {
public:
    static void Describe(engine::Schema<NpcMechanicAnimations>&) {}

    engine::Event<>& OnNpcReachedDestination() { return reachedDestination_; }

private:
    engine::Event<> reachedDestination_;
};

}  // namespace game

#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/schema/Schema.h"

namespace game {

// Marks an actor as a boss.
class Boss final : public ActorComponent {
public:
    static void Describe(engine::Schema<Boss>&) {}
};

}  // namespace game

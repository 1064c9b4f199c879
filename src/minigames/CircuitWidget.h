#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// One rotating piece of a circuit or pipe board.
class CircuitWidget : public engine::Component {
public:
    static void Describe(engine::Schema<CircuitWidget>&) {}
};

}  // namespace game

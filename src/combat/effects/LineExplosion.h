#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A pooled explosion along a line; whoever takes it sets it up and starts it.
class LineExplosion : public engine::Component {
public:
    static void Describe(engine::Schema<LineExplosion>&) {}
};

}  // namespace game

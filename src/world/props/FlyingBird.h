#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A decorative bird that flies up from a tree; its flock takes it from the bird pool and puts
// it back when the flight ends.
class FlyingBird : public engine::Component {
public:
    static void Describe(engine::Schema<FlyingBird>&) {}
};

}  // namespace game

#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A hole of the treasure hunt, placed by its objective and put back into the environment
// factory when it is done with.
class TreasureHole : public engine::Component {
public:
    static void Describe(engine::Schema<TreasureHole>&) {}
};

}  // namespace game

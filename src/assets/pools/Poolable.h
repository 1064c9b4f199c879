#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// Marks a pooled copy as parked and free (true) or handed out (false).
class Poolable final : public engine::Component {
public:
    bool IsPooled = false;

    // Run-time state only: a copy of a copy starts handed out.
    static void Describe(engine::Schema<Poolable>&) {}
};

}  // namespace game

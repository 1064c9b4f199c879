#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// Marks a breakable resource of the hub as gates; the hub map shows each with its level.
class Gates final : public engine::Component {
public:
    static void Describe(engine::Schema<Gates>&) {}
};

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

enum class TrainState : std::int32_t { Arrived = 0, Departed = 1, Arriving = 2, Departing = 3 };

// The train's machinist NPC as the train drives it: told every state the train enters.
class MachinistNpc : public engine::Component {
public:
    static void Describe(engine::Schema<MachinistNpc>&) {}
    virtual void SetState(TrainState state) = 0;
};

}  // namespace game

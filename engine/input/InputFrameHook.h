#pragma once

#include "engine/core/Event.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

// Advances Input in the frame loop's input phase while it lives.
class InputFrameHook {
public:
    explicit InputFrameHook(FrameLoop& loop);

private:
    ScopedSubscription subscription_;
};

}  // namespace engine

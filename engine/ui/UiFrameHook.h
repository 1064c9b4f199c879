#pragma once

#include "engine/core/Event.h"
#include "engine/loop/FrameLoop.h"

namespace engine {

// The UI's part of the frame while it lives: in the late phase, root canvases are laid over
// the current screen again and marked layouts are rebuilt.
class UiFrameHook {
public:
    explicit UiFrameHook(FrameLoop& loop);

private:
    ScopedSubscription lateTick_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "objectives/popups/PopupState.h"

namespace game {

// The pages of one conversation, prepared once by Create.
class IPopupSequencer {
public:
    virtual ~IPopupSequencer() = default;
    virtual const std::vector<PopupState>& States() const = 0;
    // Loads what the pages need and builds them; gives back the sequencer itself.
    virtual engine::Task<IPopupSequencer*> Create() = 0;
};

}  // namespace game

#pragma once

#include "engine/tasks/Task.h"

namespace game {

class IInfoPopupService {
public:
    virtual ~IInfoPopupService() = default;
    // Shows a pending information popup, if any.
    virtual engine::Task<void> TryShowInfoPopup() = 0;
};

}  // namespace game

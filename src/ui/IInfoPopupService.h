#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

// The message pushed through the remote game configuration, shown once per entry into free
// play until the player acknowledges it.
class IInfoPopupService {
public:
    virtual ~IInfoPopupService() = default;
    // The current remote message; empty when there is none.
    virtual std::string GetInfoPopupMessage() = 0;
    // Records the current message as acknowledged in the main record.
    virtual void SaveInfoMessageAsViewed() = 0;
    // Opens the info dialog when there is a message the player has not acknowledged.
    virtual engine::Task<void> TryShowInfoPopup() = 0;
};

}  // namespace game

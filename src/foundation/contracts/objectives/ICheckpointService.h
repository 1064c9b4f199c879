#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// One-time progress flags kept in the main record.
class ICheckpointService {
public:
    virtual ~ICheckpointService() = default;
    // Raised with the id of a newly completed checkpoint, before the record is saved.
    virtual engine::Event<const std::string&>& OnCheckpointCompleted() = 0;
    virtual bool IsCheckpointCompleted(const std::string& id) = 0;
    // Records and saves the checkpoint when it is not yet completed.
    virtual void CompleteCheckpoint(const std::string& id) = 0;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// One-time progress flags kept in the main record.
class ICheckpointService {
public:
    virtual ~ICheckpointService() = default;
    virtual bool IsCheckpointCompleted(const std::string& id) = 0;
    // Records and saves the checkpoint when it is not yet completed.
    virtual void CompleteCheckpoint(const std::string& id) = 0;
};

}  // namespace game

#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The backend's copy of the cloud-synced save records.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;
    // Writes every cloud-synced record in one batch; without a signed-in account it completes
    // at once and writes nothing.
    virtual engine::Task<void> Upload() = 0;
};

}  // namespace game

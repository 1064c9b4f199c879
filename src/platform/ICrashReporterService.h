#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Crash reports of the platform services.
class ICrashReporterService {
public:
    virtual ~ICrashReporterService() = default;
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace game

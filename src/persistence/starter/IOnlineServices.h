#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

struct OnlineServicesOptions {
    std::string environmentName;
};

// The engine vendor's online service framework, a platform interface.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;
    virtual engine::Task<void> Initialize(OnlineServicesOptions options) = 0;
};

}  // namespace game

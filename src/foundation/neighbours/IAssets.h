#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Asset loading by key, label and reference; so far only its start-up step.
class IAssets {
public:
    virtual ~IAssets() = default;
    // Completes when the asset service is ready; boot starts it without waiting.
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace game

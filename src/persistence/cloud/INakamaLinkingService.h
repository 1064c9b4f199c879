#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace game {

enum class AccountLinkResult { Unknown = 0, Linked = 1, Conflicted = 2, Failed = 3 };

// Attaches the player's Google identity to the backend account the device plays with, or
// switches the device to the account that identity already has.
class INakamaLinkingService {
public:
    using Completion = std::function<void(AccountLinkResult)>;

    virtual ~INakamaLinkingService() = default;
    // `onComplete` is called once, possibly after the task has completed (a dialog answer).
    virtual engine::Task<void> LinkAccount(Completion onComplete) = 0;
};

}  // namespace game

#pragma once

#include "engine/core/Event.h"

namespace game {

// The store's daily and weekly resets on the game's reset grid; a reset missed while the game
// was closed runs once at the next check.
class IStoreResetService {
public:
    virtual ~IStoreResetService() = default;
    // Once, from the store's start-up: makes the reset actions and checks at once.
    virtual void Initialize() = 0;
    // Raised after a daily reset's actions ran.
    virtual engine::Event<>& OnDailyReset() = 0;
    // Raised after a weekly reset's actions ran.
    virtual engine::Event<>& OnWeeklyReset() = 0;
};

}  // namespace game

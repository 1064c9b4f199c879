#pragma once

#include "engine/core/Event.h"

namespace game {

// A popup that starts a mini-game, as objectives and scene logic wait for the game's win.
class IMinigameStarter {
public:
    virtual ~IMinigameStarter() = default;
    virtual engine::Event<>& OnComplete() = 0;
};

}  // namespace game

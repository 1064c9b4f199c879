#pragma once

#include "engine/core/Event.h"

namespace game {

// Every enemy death, for listeners below the combat layer that need no more than the fact.
class IEnemyDeaths {
public:
    virtual ~IEnemyDeaths() = default;
    virtual engine::Event<>& OnAnyEnemyDeath() = 0;
};

}  // namespace game

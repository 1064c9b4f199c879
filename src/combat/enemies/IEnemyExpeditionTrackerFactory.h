#pragma once

#include <memory>

#include "combat/enemies/IEnemyExpeditionTrackerService.h"

namespace game {

class IZonesQueries;

// Makes the one tracker of the zones facade, which hands itself over: the tracker asks it
// whether an expedition is being played. Never null.
class IEnemyExpeditionTrackerFactory {
public:
    virtual ~IEnemyExpeditionTrackerFactory() = default;
    virtual std::unique_ptr<IEnemyExpeditionTrackerService> Create(IZonesQueries& zones) = 0;
};

}  // namespace game

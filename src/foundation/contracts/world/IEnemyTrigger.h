#pragma once

namespace game {

// A volume that knows whether a living enemy stands in it.
class IEnemyTrigger {
public:
    virtual ~IEnemyTrigger() = default;
    virtual bool IsAnyAliveEnemyInTrigger() const = 0;
};

}  // namespace game

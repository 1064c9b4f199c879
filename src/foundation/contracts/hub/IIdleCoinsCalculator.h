#pragma once

namespace game {

// The coins idle scavenging yields.
class IIdleCoinsCalculator {
public:
    virtual ~IIdleCoinsCalculator() = default;
    // Never below 0.
    virtual int CalculateIdleCoinsLoot(int seconds) = 0;
};

}  // namespace game

#pragma once

#include "nests/gameplay/ZombieNestBarrelBase.h"

namespace game {

// A barrel of the level's regular share; the level keeps a balance-given number of them.
class ZombieNestRegularBarrel final : public ZombieNestBarrelBase {
public:
    static void Describe(engine::Schema<ZombieNestRegularBarrel>& s);
    int HitsToBreakBarrel() const override;

private:
    void Register() override;
    void Unregister() override;
};

}  // namespace game

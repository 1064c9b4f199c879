#pragma once

#include "nests/gameplay/ZombieNestBarrelBase.h"

namespace game {

// A barrel of the level's end, sharing the final drop with the other final barrels.
class ZombieNestFinalBarrel final : public ZombieNestBarrelBase {
public:
    static void Describe(engine::Schema<ZombieNestFinalBarrel>& s);
    int HitsToBreakBarrel() const override;

private:
    void Register() override;
    void Unregister() override;
};

}  // namespace game

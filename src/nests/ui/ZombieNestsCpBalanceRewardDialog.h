#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The combat-power reward for a player strong enough to take the area's remaining mutagen at
// once; for now it only shows itself.
class ZombieNestsCpBalanceRewardDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ZombieNestsCpBalanceRewardDialog>&) {}

    void Setup() { Open(); }
};

}  // namespace game

#pragma once

#include "config/records/BattlepassConfig.h"

namespace game {

// What the store's grant handlers of the pass's products need: a tier owned this season.
class IBattlepassTierUnlock {
public:
    virtual ~IBattlepassTierUnlock() = default;
    // Throws while the pass has not started, so the store records nothing.
    virtual void UnlockTier(BattlepassType type) = 0;
};

}  // namespace game

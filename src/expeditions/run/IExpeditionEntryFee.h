#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// The gas a level card asked for, held from the card until the level it enters stands: a run
// whose scene or build fails on the way costs the player nothing.
class IExpeditionEntryFee {
public:
    static constexpr const char* kGasKey = "Gas";
    static constexpr const char* kEnterSource = "expedition_enter";

    virtual ~IExpeditionEntryFee() = default;

    // Replaces any price held before.
    virtual void Hold(ExpeditionZoneName zone, int levelIndex, int gas) = 0;
    // Spends the price held for this level, once; a price held for another level is dropped
    // unspent. False, logged, when the held gas could not be spent.
    virtual bool Pay(ExpeditionZoneName zone, int levelIndex) = 0;
    virtual void Drop() = 0;
};

}  // namespace game

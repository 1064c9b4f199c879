#pragma once

namespace engine {
class RectTransform;
}

namespace game {

class IOpenGetMoreGasMasksCommand;
class IPaidProductsFacade;
class IZombieNestsCoreFacade;

// The enter button's checks for the next nest level, in order: combat power, an auto-complete
// run ending beyond the current area, gas masks.
class ZombieNestsLevelEntry {
public:
    enum class Outcome {
        LowCombatPower,     // the low combat power path was opened
        CombatPowerReward,  // the caller opens the combat-power reward dialog
        Started,            // the run was started (it spends the masks)
        NotEnoughGasMasks,  // the get-more-gas-masks command was run
    };

    ZombieNestsLevelEntry(IZombieNestsCoreFacade& core, IPaidProductsFacade& paidProducts,
                          IOpenGetMoreGasMasksCommand& getMoreGasMasks);

    // The anchor is where a shortfall's text shows (the enter button).
    Outcome Enter(const engine::RectTransform* anchor);

private:
    IZombieNestsCoreFacade& core_;
    IPaidProductsFacade& paidProducts_;
    IOpenGetMoreGasMasksCommand& getMoreGasMasks_;
};

}  // namespace game

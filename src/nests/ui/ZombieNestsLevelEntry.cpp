/*
 * Decides what a press of the enter button leads to and carries out all but one of the outcomes
 * itself. Enter asks the core for the next level, runs its checks in a fixed order and stops at
 * the first that settles the matter, so one press has one outcome.
 */
#include "nests/ui/ZombieNestsLevelEntry.h"

#include "config/balance/BalanceMath.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsGasMasksService.h"

namespace game {

// Keeps references only, so the three services must outlive this object.
ZombieNestsLevelEntry::ZombieNestsLevelEntry(IZombieNestsCoreFacade& core,
                                             IPaidProductsFacade& paidProducts,
                                             IOpenGetMoreGasMasksCommand& getMoreGasMasks)
    : core_(core), paidProducts_(paidProducts), getMoreGasMasks_(getMoreGasMasks) {}

ZombieNestsLevelEntry::Outcome ZombieNestsLevelEntry::Enter(const engine::RectTransform* anchor) {
    IZombieNestsLevels& levels = core_.Levels();
    const int level = levels.GetLastUncompletedLevelNumber();
    const int autoLevel = levels.GetLastLevelForAutoComplete(level);
    if (!levels.IsEnoughCombatPowerToEnter(level)) {
        const float requirement = core_.Calculator().CalculateCombatPowerRequirement(level);
        // Rounding is for the dialog alone; the check above has already decided.
        paidProducts_.OpenLowCombatPowerDialog(balance::RoundHalfEven(requirement));
        return Outcome::LowCombatPower;
    }
    // An auto-complete level of 0 skips this check. Nothing is opened or started here, so the
    // caller must act on the outcome.
    if (autoLevel != 0 && !levels.IsLevelInCurrentArea(autoLevel)) {
        return Outcome::CombatPowerReward;
    }
    if (core_.GasMasks().IsEnoughGasMasksToEnter(level)) {
        core_.StartZombieNest(level, false, -1);
        return Outcome::Started;
    }
    getMoreGasMasks_.Open(anchor, core_.Calculator().CalculateGasMasksRequirement(level));
    return Outcome::NotEnoughGasMasks;
}

}  // namespace game

#include "combat/damage/StatChangeStatusHandler.h"

#include "player/core/IPlayerCoreFacade.h"

namespace game {

void StatChangeStatusHandler::OnGain() {
    // An earlier modifier is removed first, so gaining twice replaces it instead of stacking.
    // OnLose without one does nothing, which lets the destructor call it freely.
    OnLose();
    statModifier_ = StatModifier{change_.stat, change_.operation, Setup().Value};
    playerCore_.Stats().AddStatModifier(*statModifier_);
}

void StatChangeStatusHandler::OnLose() {
    if (statModifier_) {
        playerCore_.Stats().RemoveStatModifier(*statModifier_);
        statModifier_.reset();
    }
}

}  // namespace game

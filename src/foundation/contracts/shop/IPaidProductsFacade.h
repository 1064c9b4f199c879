#pragma once

#include <string>

namespace game {

// The paid acquisition dialogs the features below the shop open on a shortfall.
class IPaidProductsFacade {
public:
    virtual ~IPaidProductsFacade() = default;
    // Offers the gas still missing up to the required amount; the keys name the ad placement,
    // the gem outcome and the spending source for analytics.
    virtual void OpenGetMoreGasDialog(int requiredAmount, const std::string& adPlacementKey,
                                      const std::string& hardOutcomeKey,
                                      const std::string& source) = 0;
    // The same for gas masks, on their own limited ad allowance.
    virtual void OpenGetMoreGasMasksDialog(int requiredAmount, const std::string& adPlacementKey,
                                           const std::string& hardOutcomeKey,
                                           const std::string& source) = 0;
    // The combat-power offer when one can be shown, else the low-combat-power dialog.
    virtual void OpenLowCombatPowerDialog(int requiredCombatPower) = 0;
};

}  // namespace game

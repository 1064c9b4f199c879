/*
 * Supplies the label and the explanation of two tooltips, one for attack and one for health. The
 * numbers are read from the player's totals at each request and not kept, so Construct must have
 * run before an info text is asked for.
 */
#include "player/ui/StatTooltips.h"

#include <cmath>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

void AtkTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    DisplayTooltip::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AtkTooltip::Construct);
}

void AtkTooltip::Construct(IConfigsService& configsService, IPlayerCalculatorFacade& calculator) {
    configsService_ = &configsService;
    calculator_ = &calculator;
}

std::string AtkTooltip::GetLabelString() {
    return Localized("ATTACK_POWER");
}

std::string AtkTooltip::GetInfoString() {
    const float power = configsService_->RemoteGameConfig().combatBalance.atkPower;
    // A total attack of 250 and a power of 0.002 give 0.5, shown as +50%. Rounding matters because
    // a cast alone would cut 49.99 to 49; by default an exact half goes to the even number, 12.5
    // to 12.
    const auto percent = static_cast<long>(
        std::nearbyint(static_cast<float>(calculator_->GetTotalAttack()) * power * 100.0F));
    return "+<color=yellow>" + std::to_string(percent) + "%</color> " + Localized("WEAPON_DAMAGE");
}

void HpTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    DisplayTooltip::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HpTooltip::Construct);
}

void HpTooltip::Construct(IPlayerCalculatorFacade& calculator) {
    calculator_ = &calculator;
}

std::string HpTooltip::GetLabelString() {
    return Localized("HEALTH");
}

std::string HpTooltip::GetInfoString() {
    return Localized("HEALTH_TOOLTIP",
                     "<color=yellow>" + std::to_string(calculator_->GetTotalHealth()) + "</color>");
}

}  // namespace game

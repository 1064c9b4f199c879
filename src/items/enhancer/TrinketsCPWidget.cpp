/*
 * Fills the combat power readout: the player's total and, below the maximum, the gain the next
 * upgrade of a trinket or charm would bring. Both Setup overloads take the same path: ShowTotal
 * writes the total and tells whether a gain can follow, then the gain is worked out and ShowGain
 * writes it. A trinket's gain is the difference of two totals, while a charm's comes straight from
 * the charms calculator. Until Construct has supplied the services, both overloads return without
 * touching the view.
 */
#include "items/enhancer/TrinketsCPWidget.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "items/trinkets/ITrinketsServices.h"
#include "items/trinkets/TrinketTypes.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {
namespace {

constexpr int kShortNumberFrom = 10000;

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
int RoundedHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void TrinketsCPWidget::Describe(engine::Schema<TrinketsCPWidget>& s) {
    s.Field("currentValueText", &TrinketsCPWidget::currentValueText);
    s.Field("nextValueText", &TrinketsCPWidget::nextValueText);
    s.Field("nextValueHolder", &TrinketsCPWidget::nextValueHolder);
}

void TrinketsCPWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsCPWidget::Construct);
}

void TrinketsCPWidget::Construct(ITrinketsServices& trinkets,
                                 IPlayerCalculatorFacade& calculators) {
    trinkets_ = &trinkets;
    calculators_ = &calculators;
}

bool TrinketsCPWidget::ShowTotal(bool isMax) {
    if (engine::Text* current = currentValueText.Get()) {
        current->SetText(std::to_string(calculators_->GetTotalCombatPower()));
    }
    if (engine::GameObject* holder = nextValueHolder.Get()) {
        holder->SetActive(!isMax);
    }
    // The result depends on isMax alone, so a layout without the holder does not stop the gain
    // from being computed.
    return !isMax;
}

void TrinketsCPWidget::ShowGain(int gain) {
    if (engine::GameObject* holder = nextValueHolder.Get()) {
        holder->SetActive(true);
    }
    if (engine::Text* next = nextValueText.Get()) {
        next->SetText("+" + Extensions::ToPrettyNumber(gain, kShortNumberFrom));
    }
}

void TrinketsCPWidget::Setup(TrinketType type) {
    if (trinkets_ == nullptr || calculators_ == nullptr) {
        return;
    }
    const TrinketBonus bonus = trinkets_->TrinketsUpgrade().GetTrinketBonus(type);
    if (!ShowTotal(trinkets_->TrinketsUpgrade().IsTrinketMaxRarity(type))) {
        return;
    }
    const int total = calculators_->GetTotalCombatPower();
    // Only the increase counts, since the player's totals already hold the current bonus. With a
    // bonus of 120 now and 150 next, the step is 30; at 1000 total health the power is then
    // calculated for 1030 health, and the gain shown is that result minus the present total.
    const float step = bonus.nextValue.value - bonus.currentValue.value;
    IPlayerCombatPowerCalculatorService& power = calculators_->CombatPowerCalculator();
    // Every stat other than HP is counted as attack here, unlike in the charm overload, which
    // tests for ATK.
    const int next = TrinketStat(type) == PlayerStatTypeId::HP
                         ? power.CalculateCombatPowerFromCustomHealth(
                               RoundedHalfEven(calculators_->GetTotalHealth() + step))
                         : power.CalculateCombatPowerFromCustomAttack(
                               RoundedHalfEven(calculators_->GetTotalAttack() + step));
    ShowGain(next - total);
}

void TrinketsCPWidget::Setup(TrinketType type, int charmIndex) {
    if (trinkets_ == nullptr || calculators_ == nullptr) {
        return;
    }
    const std::vector<TrinketBonus> bonuses =
        trinkets_->CharmsUpgrade().GetCharmBonus(type, charmIndex);
    if (!ShowTotal(trinkets_->CharmsUpgrade().IsMaxLevel(type, charmIndex))) {
        return;
    }
    // Only the first bonus is used. An empty list becomes None, which matches neither branch below
    // and so never reaches front().
    const PlayerStatTypeId stat = bonuses.empty() ? PlayerStatTypeId::None : bonuses.front().typeId;
    ICharmsCalculatorService& charms = trinkets_->CharmsCalculator();
    if (stat == PlayerStatTypeId::HP) {
        ShowGain(charms.CalculateHealthIncreaseCombatPowerDifference(
            calculators_->HealthCalculator().CalculateHealthWithoutPercentage(), bonuses.front()));
    } else if (stat == PlayerStatTypeId::ATK) {
        ShowGain(charms.CalculateAttackIncreaseCombatPowerDifference(
            calculators_->AttackCalculator().CalculateAttackWithoutPercentage(), bonuses.front()));
    } else if (engine::GameObject* holder = nextValueHolder.Get()) {
        // No gain is known for other stats: hide it rather than keep an earlier text.
        holder->SetActive(false);
    }
}

}  // namespace game

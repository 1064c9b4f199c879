/*
 * Writes the player's total combat power into a label, using the facade that injection stored, so
 * injection has to come before Refresh for a number to appear.
 */
#include "expeditions/map/CombatPowerWidget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

void CombatPowerWidget::Describe(engine::Schema<CombatPowerWidget>& s) {
    s.Field("currentCombatPowerText", &CombatPowerWidget::currentCombatPowerText);
}

void CombatPowerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class is injected first, then this class's own dependency.
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CombatPowerWidget::ConstructCombatPower);
}

void CombatPowerWidget::ConstructCombatPower(IPlayerCalculatorFacade& playerCalculatorFacade) {
    playerCalculatorFacade_ = &playerCalculatorFacade;
}

void CombatPowerWidget::Refresh() {
    engine::Text* text = currentCombatPowerText.Get();
    // When both are missing, the message names the text alone, so a fixed text can uncover the
    // second error.
    if (text == nullptr || playerCalculatorFacade_ == nullptr) {
        engine::log::Error("CombatPowerWidget on " + gameObject()->Name() +
                           (text == nullptr ? ": no currentCombatPowerText" : ": not injected"));
        return;
    }
    text->SetText(std::to_string(playerCalculatorFacade_->GetTotalCombatPower()));
}

}  // namespace game

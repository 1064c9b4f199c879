#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class IPlayerCalculatorFacade;

// The player's total combat power as a plain label, refreshed by the maps before they show.
class CombatPowerWidget final : public Widget {
public:
    engine::Ref<engine::Text> currentCombatPowerText;

    static void Describe(engine::Schema<CombatPowerWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCombatPower(IPlayerCalculatorFacade& playerCalculatorFacade);

    // Without its text it logs and shows nothing.
    void Refresh();

private:
    IPlayerCalculatorFacade* playerCalculatorFacade_ = nullptr;
};

}  // namespace game

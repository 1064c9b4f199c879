#pragma once

#include "config/records/TrinketConfig.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IPlayerCalculatorFacade;
class ITrinketsServices;

// The player's combat power and, below the maximum, what the upgrade shown adds to it.
class TrinketsCPWidget final : public Widget {
public:
    engine::Ref<engine::Text> currentValueText;  // set in the layout
    engine::Ref<engine::Text> nextValueText;
    engine::Ref<engine::GameObject> nextValueHolder;

    static void Describe(engine::Schema<TrinketsCPWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITrinketsServices& trinkets, IPlayerCalculatorFacade& calculators);

    void Setup(TrinketType type);
    void Setup(TrinketType type, int charmIndex);

private:
    // Shows the total and the gain holder; false (holder hidden) when there is nothing to gain.
    bool ShowTotal(bool isMax);
    void ShowGain(int gain);

    ITrinketsServices* trinkets_ = nullptr;
    IPlayerCalculatorFacade* calculators_ = nullptr;
};

}  // namespace game

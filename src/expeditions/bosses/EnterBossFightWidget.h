#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace game {

class IBossFacade;
class IConfigsService;
class IInventory;
class IOfferFacade;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;

// The boss dialog's enter button: pays the fight for the current selection and hands over to
// the boss facade, or opens what the first shortfall needs.
class EnterBossFightWidget final : public Widget {
public:
    engine::Ref<Button> enterButton;

    static void Describe(engine::Schema<EnterBossFightWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IBossFacade& bossFacade, IInventory& inventory,
                   IPaidProductsFacade& paidProducts, IConfigsService& configs,
                   IPlayerCalculatorFacade& playerCalculator, IOfferFacade& offers);

    void Enter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IBossFacade* bossFacade_ = nullptr;
    IInventory* inventory_ = nullptr;
    IPaidProductsFacade* paidProducts_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    engine::ScopedSubscription pressed_;
};

}  // namespace game

/*
 * Declares the widget that compares a boss fight's requirements with the player's holdings.
 * Construct must come before enabling, because OnEnable subscribes only once the services are
 * there. Setup writes the texts, and the three GetMore methods serve the buttons but are public,
 * so other code can trigger them too.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace game {

class IBossFacade;
class IConfigsService;
class IInventory;
class IOfferFacade;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;
class ISaveDataService;
struct CounterTapDialogs;

// The three requirements of a boss fight against what the player holds (combat power, gas,
// boss tokens), each with a button that helps getting more.
class BossRequirementsWidget final : public Widget {
public:
    static constexpr float kGasLimitPopupSeconds = 1.0F;

    engine::Ref<engine::Text> combatPowerAmountText;
    engine::Ref<engine::Text> gasAmountText;
    engine::Ref<engine::Text> bossTicketsAmountText;
    engine::Ref<Button> getMoreCombatPowerButton;
    engine::Ref<Button> getMoreGasButton;
    engine::Ref<Button> getMoreBossTicketsButton;

    static void Describe(engine::Schema<BossRequirementsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    // The widget stores addresses of these arguments and owns none of them, so they all have to
    // outlive it, the dialogs structure included.
    void Construct(IInventory& inventory, IConfigsService& configs, IBossFacade& bossFacade,
                   IPaidProductsFacade& paidProducts, ISaveDataService& saves,
                   IPlayerCalculatorFacade& playerCalculator, IOfferFacade& offers,
                   const CounterTapDialogs& dialogs);

    void Setup();

    void GetMoreCombatPower();
    void GetMoreGas();
    void GetMoreBossTokens();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int RequiredCombatPower();

    // Construct sets this pointer together with the seven after it, which is why OnEnable tests
    // this one alone.
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IPaidProductsFacade* paidProducts_ = nullptr;
    ISaveDataService* saves_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    const CounterTapDialogs* dialogs_ = nullptr;
    // These four hold handlers that capture the widget; they are filled in OnEnable and emptied in
    // OnDisable.
    engine::ScopedSubscription inventoryChanged_;
    engine::ScopedSubscription combatPowerPressed_;
    engine::ScopedSubscription gasPressed_;
    engine::ScopedSubscription tokensPressed_;
};

}  // namespace game

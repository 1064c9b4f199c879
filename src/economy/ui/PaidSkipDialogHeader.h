#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class CurrencyWidget;
class IInventory;

// The header of the paid skip dialogs: the player's gems, popping as the dialog shows, and the
// speed-up tickets held, kept up to date while it shows.
class PaidSkipDialogHeader final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kTickets = "SpeedupTicket";

    engine::Ref<CurrencyWidget> hardCurrency;
    engine::Ref<engine::Text> speedUpTicketsAmountText;

    static void Describe(engine::Schema<PaidSkipDialogHeader>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory);

    CurrencyWidget* HardCurrency() const { return hardCurrency.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTickets(int amount);

    IInventory* inventory_ = nullptr;
    engine::ScopedSubscription ticketsChanged_;
};

}  // namespace game

/*
 * Shows the ticket count and pops the gem widget when the header is enabled, then follows the
 * ticket amount until it is disabled. Injection and enabling may come in either order: OnEnable()
 * leaves early while there is no inventory, and Construct() runs it again if the header is already
 * active.
 */
#include "economy/ui/PaidSkipDialogHeader.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "ui/hud/CurrencyWidget.h"

namespace game {

void PaidSkipDialogHeader::Describe(engine::Schema<PaidSkipDialogHeader>& s) {
    s.Field("hardCurrency", &PaidSkipDialogHeader::hardCurrency);
    s.Field("speedUpTicketsAmountText", &PaidSkipDialogHeader::speedUpTicketsAmountText);
}

void PaidSkipDialogHeader::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PaidSkipDialogHeader::Construct);
}

void PaidSkipDialogHeader::Construct(IInventory& inventory) {
    inventory_ = &inventory;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void PaidSkipDialogHeader::OnEnable() {
    Resource* tickets = inventory_ != nullptr ? inventory_->GetResource(kTickets) : nullptr;
    if (tickets == nullptr) {
        return;
    }
    ShowTickets(tickets->Amount());
    if (CurrencyWidget* gems = hardCurrency.Get()) {
        gems->Pop();
    }
    // The current amount is shown before this, because the handler runs only on a change. It
    // captures this, so OnDisable() drops the subscription.
    ticketsChanged_ = engine::ScopedSubscription(
        tickets->OnAmountChanged,
        [this](Resource&, int finalAmount, int, std::string_view) { ShowTickets(finalAmount); });
}

void PaidSkipDialogHeader::OnDisable() {
    ticketsChanged_.Reset();
}

void PaidSkipDialogHeader::ShowTickets(int amount) {
    if (engine::Text* text = speedUpTicketsAmountText.Get()) {
        text->SetText(Extensions::ToPrettyNumber(amount));
    }
}

}  // namespace game

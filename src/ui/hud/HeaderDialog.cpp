/*
 * Resolves a currency to its scene counter and pops the counters, with the perk counter's
 * visibility decided anew on every pop from the shop dialog that the injected screens name.
 */
#include "ui/hud/HeaderDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {

void HeaderDialog::Describe(engine::Schema<HeaderDialog>& s) {
    s.Field("softCurrency", &HeaderDialog::softCurrency);
    s.Field("hardCurrency", &HeaderDialog::hardCurrency);
    s.Field("perkCurrency", &HeaderDialog::perkCurrency);
}

void HeaderDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HeaderDialog::Construct);
}

// Only the first entry is used and the rest are ignored. The pointer is kept without ownership, so
// the entry must outlive this dialog.
void HeaderDialog::Construct(std::vector<CounterTapDialogs*> screens) {
    screens_ = screens.empty() ? nullptr : screens.front();
}

CurrencyWidget* HeaderDialog::Counter(CurrencyType type) const {
    switch (type) {
        case CurrencyType::SoftCurrency:
            return softCurrency.Get();
        case CurrencyType::HardCurrency:
            return hardCurrency.Get();
        case CurrencyType::PerkBooster:
            return perkCurrency.Get();
    }
    return nullptr;
}

void HeaderDialog::PopCurrencies() {
    for (CurrencyWidget* counter : {softCurrency.Get(), hardCurrency.Get()}) {
        if (counter != nullptr) {
            counter->Pop();
        }
    }
    CurrencyWidget* perk = perkCurrency.Get();
    if (perk == nullptr) {
        return;
    }
    const IUIManager* ui = GetUIManager();
    const Dialog* shop =
        ui != nullptr && screens_ != nullptr ? ui->FindDialog(screens_->shop.type) : nullptr;
    // A missing UI manager, screens entry or shop dialog leaves shop null, which hides the perk
    // counter just as an open shop does. Activation comes before Pop, so the counter never pops
    // while switched off here.
    const bool shown = shop != nullptr && !shop->IsActive();
    perk->gameObject()->SetActive(shown);
    if (shown) {
        perk->Pop();
    }
}

}  // namespace game

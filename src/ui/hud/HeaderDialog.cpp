#include "ui/hud/HeaderDialog.h"

namespace game {

void HeaderDialog::Describe(engine::Schema<HeaderDialog>& s) {
    s.Field("softCurrency", &HeaderDialog::softCurrency);
    s.Field("hardCurrency", &HeaderDialog::hardCurrency);
    s.Field("perkCurrency", &HeaderDialog::perkCurrency);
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

}  // namespace game

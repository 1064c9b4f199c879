#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "ui/core/Dialog.h"
#include "ui/hud/CurrencyWidget.h"

namespace game {

// The top currency header that full-screen shops show over themselves.
class HeaderDialog : public Dialog {
public:
    engine::Ref<CurrencyWidget> softCurrency;  // set in the scene
    engine::Ref<CurrencyWidget> hardCurrency;
    engine::Ref<CurrencyWidget> perkCurrency;

    static void Describe(engine::Schema<HeaderDialog>& s);

    // The counter of the currency, or none when the scene sets none.
    CurrencyWidget* Counter(CurrencyType type) const;
};

}  // namespace game

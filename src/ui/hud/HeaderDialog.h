#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "ui/core/Dialog.h"
#include "ui/hud/CurrencyWidget.h"

namespace game {

struct CounterTapDialogs;

// The top currency header that full-screen shops show over themselves.
class HeaderDialog : public Dialog {
public:
    engine::Ref<CurrencyWidget> softCurrency;  // set in the scene
    engine::Ref<CurrencyWidget> hardCurrency;
    engine::Ref<CurrencyWidget> perkCurrency;

    static void Describe(engine::Schema<HeaderDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The screens are optional: without them the header knows no shop.
    void Construct(std::vector<CounterTapDialogs*> screens);

    // The counter of the currency, or none when the scene sets none.
    CurrencyWidget* Counter(CurrencyType type) const;
    // Pops the soft and hard currency; the perk currency shows, and pops, only while the scene
    // has a shop that is not open.
    void PopCurrencies();

private:
    const CounterTapDialogs* screens_ = nullptr;
};

}  // namespace game

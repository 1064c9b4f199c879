#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"

// The uI framework and HUD services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
// Flies nothing yet: a burst lands at once, so whatever waits on its callbacks still runs.
struct CurrencyFlight final : Placeholder<CurrencyFlight, Serves<ICurrencyFlight>> {
    void Show(const engine::Vector3&, CurrencyType, float, Action onFirstImpact, Action onImpact,
              Action onEnd) override {
        for (auto* action : {&onFirstImpact, &onImpact, &onEnd}) {
            if (*action) {
                (*action)();
            }
        }
    }
};

}  // namespace game::pending

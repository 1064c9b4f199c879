#pragma once

#include "engine/core/Event.h"
#include "shop/PurchaseResult.h"
#include "ui/core/Dialog.h"

namespace game {

// The purchase confirmation, not built yet beyond its result event, which its sound hook
// listens to.
class PurchaseConfirmationDialog final : public Dialog {
public:
    engine::Event<PurchaseResult> OnPurchase;
};

}  // namespace game

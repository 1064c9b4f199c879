#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Dialog.h"

namespace game {

// The purchase confirmation, built only as far as its result and its backpack: describing the
// goods and paying come with the shop. Each set-up names the one callback of that purchase;
// listeners of the result event (its sound hook) keep hearing every result, since a set-up
// replaces only the callback.
class PurchaseConfirmationDialog final : public Dialog {
public:
    using Done = std::function<void(PurchaseResult)>;

    // The shop's backpack display (optional): hidden once the dialog has closed.
    engine::Ref<engine::GameObject> shopBackpack;

    static void Describe(engine::Schema<PurchaseConfirmationDialog>& s);

    // Opens for one purchase; `onDone` replaces an earlier set-up's callback.
    void Setup(Done onDone);
    // The purchase button's result: listeners hear it, the set-up's callback takes it once,
    // and the dialog closes whatever the result.
    void PurchaseClicked(PurchaseResult result);

    engine::Event<PurchaseResult> OnPurchase;

protected:
    void CloseOver() override;

private:
    Done onDone_;
};

}  // namespace game

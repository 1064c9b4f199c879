#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The run's own HUD beside the gameplay dialog. A boss fight makes its button that shows the
// nearest objective non-interactable.
class ExpeditionGameplayDialog : public Dialog {
public:
    static void Describe(engine::Schema<ExpeditionGameplayDialog>&) {}

    void SetPanInteractable(bool interactable) { panInteractable_ = interactable; }
    bool PanInteractable() const { return panInteractable_; }

private:
    bool panInteractable_ = true;
};

}  // namespace game

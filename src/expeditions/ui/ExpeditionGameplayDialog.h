#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

// The run's own HUD beside the gameplay dialog.
class ExpeditionGameplayDialog final : public Dialog {
public:
    engine::Ref<Button> showNearestObjectiveButton;

    static void Describe(engine::Schema<ExpeditionGameplayDialog>& s) {
        s.Field("showNearestObjectiveButton",
                &ExpeditionGameplayDialog::showNearestObjectiveButton);
    }

    // Boss arenas switch the pan to the nearest objective off.
    void SetPanInteractable(bool interactable) {
        if (Button* button = showNearestObjectiveButton.Get()) {
            button->SetInteractable(interactable, true);
        }
    }
};

}  // namespace game

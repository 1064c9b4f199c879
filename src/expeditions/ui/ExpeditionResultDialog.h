#pragma once

#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

// The end of a run. Opened without its stay button after a death, so the player cannot stay.
class ExpeditionResultDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ExpeditionResultDialog>&) {}

    void OpenWithoutCancel() {
        Open();
        if (Button* stay = closeButton.Get()) {
            stay->gameObject()->SetActive(false);
        }
    }
};

}  // namespace game

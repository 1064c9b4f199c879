#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The run's result screen. Opened without its cancel option, the player cannot stay.
class ExpeditionResultDialog : public Dialog {
public:
    static void Describe(engine::Schema<ExpeditionResultDialog>&) {}

    void OpenWithoutCancel() {
        cancelOffered_ = false;
        Open();
    }
    bool CancelOffered() const { return cancelOffered_; }

private:
    bool cancelOffered_ = true;
};

}  // namespace game

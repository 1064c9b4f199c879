#pragma once

#include "audiofx/audio/DialogSoundEvents.h"

namespace game {

// The reward dialog's open and close sounds; a type of its own so its template names it.
class RewardDialogSoundEvents final : public DialogSoundEventsBase {
public:
    static void Describe(engine::Schema<RewardDialogSoundEvents>& s) {
        s.Base<DialogSoundEventsBase>();
    }
};

}  // namespace game

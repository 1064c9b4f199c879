#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The battle-pass screen, not built yet: the music follows it opening and closing.
class BattlepassDialog final : public Dialog {
public:
    // Redraws the pass after challenges changed its experience; the pass's screen brings it.
    void UpdateView() {}
};

}  // namespace game

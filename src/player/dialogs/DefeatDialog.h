#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The screen shown when the player falls, not built yet beyond what the music needs: as it
// opens, the defeat stinger and the pitch drop.
class DefeatDialog final : public Dialog {
protected:
    void OpenOver() override;
};

}  // namespace game

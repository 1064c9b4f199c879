#pragma once

#include "engine/schema/Schema.h"
#include "ui/hud/PauseDialog.h"

namespace game {

// The zombie nests' settings screen: the pause dialog, opened from the nest's overlay.
class ZombieNestsPauseDialog final : public PauseDialog {
public:
    static void Describe(engine::Schema<ZombieNestsPauseDialog>& s) { s.Base<PauseDialog>(); }
};

}  // namespace game

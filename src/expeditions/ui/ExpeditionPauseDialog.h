#pragma once

#include "engine/schema/Schema.h"
#include "ui/hud/PauseDialog.h"

namespace game {

// The expedition's settings screen: the pause dialog as it is. The leave widget hides it with
// SetVisible while the result screen shows.
class ExpeditionPauseDialog final : public PauseDialog {
public:
    static void Describe(engine::Schema<ExpeditionPauseDialog>& s) { s.Base<PauseDialog>(); }
};

}  // namespace game

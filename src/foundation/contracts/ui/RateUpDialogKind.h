#pragma once

#include <optional>

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The dialog that asks the player to rate the game, above the story layers, named by the
// composition; none while the scene places no such dialog.
struct RateUpDialogKind {
    std::optional<DialogTypeId> type;
};

}  // namespace game

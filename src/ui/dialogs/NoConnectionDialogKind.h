#pragma once

#include <optional>

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The floating no-connection dialog of the persistence layer, above the UI layer, named by the
// composition; none while the scene has none. Its dialog is a FloatingDialog.
struct NoConnectionDialogKind {
    std::optional<DialogTypeId> noConnection;
};

}  // namespace game

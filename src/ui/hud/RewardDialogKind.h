#pragma once

#include <optional>

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The reward dialog of the economy, above the UI layer, named by the composition; none while
// the scene has no reward dialog. Its dialog implements IRewardDialog.
struct RewardDialogKind {
    std::optional<DialogTypeId> reward;
};

}  // namespace game

#pragma once

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The screens above the items layer that the inventory screens open, named by the composition:
// the resource info (an IResourceInfoDialog) and the harvest tool's info.
struct InventoryScreenDialogs {
    DialogTypeId resourceInfo;
    DialogTypeId toolInfo;
};

}  // namespace game

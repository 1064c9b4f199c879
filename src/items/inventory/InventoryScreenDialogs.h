#pragma once

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The screens above the items layer that the inventory screens open, named by the composition:
// the resource info (an IResourceInfoDialog), the harvest tool's info and what an upgrade lacks
// (an INotEnoughMaterialsDialog).
struct InventoryScreenDialogs {
    DialogTypeId resourceInfo;
    DialogTypeId toolInfo;
    DialogTypeId notEnoughMaterials;
};

}  // namespace game

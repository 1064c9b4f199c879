#pragma once

#include "config/records/CrateType.h"

namespace engine {
class Transform;
}

namespace game {

class IShopManager;
class IUIManager;

// Shows the informational dialog's crate panel at `pivot` with the crate manager's drop
// chances of the kind; a kind without chances or a screen without the panel is logged.
void ShowCrateDropChances(IUIManager& uiManager, IShopManager& shopManager, CrateType crateType,
                          engine::Transform& pivot);

}  // namespace game

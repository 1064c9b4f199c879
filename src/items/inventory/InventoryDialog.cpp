#include "items/inventory/InventoryDialog.h"

#include "ui/core/Button.h"

namespace game {

void InventoryDialog::Describe(engine::Schema<InventoryDialog>& s) {
    s.Field("crondelToolButton", &InventoryDialog::crondelToolButton);
}

}  // namespace game

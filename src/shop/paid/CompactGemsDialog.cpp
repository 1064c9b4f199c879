/*
 * Registers the inherited close button with the schema, cast to a member of this class.
 */
#include "shop/paid/CompactGemsDialog.h"

namespace game {

void CompactGemsDialog::Describe(engine::Schema<CompactGemsDialog>& s) {
    s.Field("closeButton",
            static_cast<engine::Ref<Button> CompactGemsDialog::*>(&CompactGemsDialog::closeButton));
}

}  // namespace game

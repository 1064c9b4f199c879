/*
 * Registers the tutorial dialog's inherited close button with the schema.
 */
#include "nests/ui/ZombieNestsTutorialDialog.h"

#include "ui/core/Button.h"

namespace game {

void ZombieNestsTutorialDialog::Describe(engine::Schema<ZombieNestsTutorialDialog>& s) {
    // The member comes from a base class, so its pointer is cast to this class's member type.
    s.Field("closeButton", static_cast<engine::Ref<Button> ZombieNestsTutorialDialog::*>(
                               &ZombieNestsTutorialDialog::closeButton));
}

}  // namespace game

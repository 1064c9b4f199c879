/*
 * Lists the inherited close button in the schema, cast to the dialog's own member-pointer type.
 */
#include "ui/dialogs/PlainDialogs.h"

#include "ui/core/Button.h"

namespace game {

void ComingSoonDialog::Describe(engine::Schema<ComingSoonDialog>& s) {
    s.Field("closeButton",
            static_cast<engine::Ref<Button> ComingSoonDialog::*>(&ComingSoonDialog::closeButton));
}

}  // namespace game

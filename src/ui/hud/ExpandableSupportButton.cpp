/*
 * Opens the support dialog on a click, through the UI manager kept from injection.
 */
#include "ui/hud/ExpandableSupportButton.h"

#include "foundation/contracts/ui/IUIManager.h"
#include "ui/hud/SupportDialog.h"

namespace game {

void ExpandableSupportButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableElementButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableSupportButton::Construct);
}

void ExpandableSupportButton::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void ExpandableSupportButton::ClickPerformed() {
    ExpandableElementButton::ClickPerformed();
    // Null until Construct has run; a click before that does only the base button's work.
    if (uiManager_ != nullptr) {
        uiManager_->OpenDialog<SupportDialog>();
    }
}

}  // namespace game

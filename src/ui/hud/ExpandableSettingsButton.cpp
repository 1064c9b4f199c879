/*
 * Passes a click to OpenPauseDialog along with the UI manager, the map type provider and the pause
 * dialog kinds kept from injection.
 */
#include "ui/hud/ExpandableSettingsButton.h"

#include "foundation/contracts/world/MapTypeProvider.h"
#include "ui/hud/PauseDialogKinds.h"

namespace game {

void ExpandableSettingsButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableElementButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableSettingsButton::Construct);
}

void ExpandableSettingsButton::Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider,
                                         const PauseDialogKinds& pauseDialogs) {
    uiManager_ = &uiManager;
    mapTypeProvider_ = &mapTypeProvider;
    pauseDialogs_ = &pauseDialogs;
}

void ExpandableSettingsButton::ClickPerformed() {
    ExpandableElementButton::ClickPerformed();
    // Construct sets the three pointers together, so this check covers the other two as well.
    // Before injection a click runs only the base handling.
    if (uiManager_ != nullptr) {
        OpenPauseDialog(*uiManager_, *mapTypeProvider_, *pauseDialogs_);
    }
}

}  // namespace game

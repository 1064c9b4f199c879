/*
 * Sends a button's label and info text to the tooltip of the informational dialog. Derived classes
 * supply both texts, usually built with Localized, which needs the service from Construct.
 * InjectFrom injects the base button first and then this class.
 */
#include "ui/widgets/DisplayTooltip.h"

#include "engine/core/Log.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {

void DisplayTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DisplayTooltip::Construct);
}

void DisplayTooltip::Construct(ILocalizationService& localizationService, IUIManager& uiManager) {
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void DisplayTooltip::ClickPerformed() {
    auto* informational =
        uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    // Manager, dialog and tooltip may each be missing; any gap ends as a null tooltip and is
    // logged.
    TooltipWidget* tooltip = informational != nullptr ? informational->tooltip.Get() : nullptr;
    if (tooltip != nullptr) {
        tooltip->Show(*transform(), GetLabelString(), GetInfoString());
    } else {
        engine::log::Error("[DisplayTooltip] " + gameObject()->Name() +
                           ": the screen has no tooltip to show");
    }
    // Runs in both cases, so a missing tooltip does not stop the ordinary button behaviour.
    Button::ClickPerformed();
}

std::string DisplayTooltip::Localized(const std::string& key, const std::string& first,
                                      const std::string& second) const {
    if (localizationService_ == nullptr) {
        return key;
    }
    TextValues values;
    // Empty arguments are left out, not passed as blanks. With "10" and no second value only index
    // 0 is set; a second value alone sets only index 1.
    if (!first.empty()) {
        values[0] = first;
    }
    if (!second.empty()) {
        values[1] = second;
    }
    return localizationService_->GetLocalizedString(key, values);
}

}  // namespace game

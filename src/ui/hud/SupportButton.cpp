/*
 * Turns a click into a visit to the help desk form, filled with the player's details. Injection
 * must come before the first click, because the click handler uses both services without checking
 * them.
 */
#include "ui/hud/SupportButton.h"

#include "engine/device/DeviceActions.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "ui/hud/SupportLinks.h"

namespace game {

void SupportButton::Describe(engine::Schema<SupportButton>& s) {
    s.Base<Button>();
    s.Field("supportConfig", &SupportButton::supportConfig);
}

void SupportButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SupportButton::Construct);
}

void SupportButton::Construct(ISupportDetails& supportDetails,
                              engine::IDeviceActions& deviceActions) {
    supportDetails_ = &supportDetails;
    deviceActions_ = &deviceActions;
}

void SupportButton::ClickPerformed() {
    Button::ClickPerformed();
    // An unusable record yields null and has already been logged, so the click then opens nothing.
    if (const SupportConfig* config = SupportLinks::Usable(supportConfig, "SupportButton")) {
        deviceActions_->OpenUrl(SupportLinks::HelpDeskFormUrl(*config, *supportDetails_));
    }
}

}  // namespace game

/*
 * Connects the consent and community buttons to the platform wrapper and the device's link opener.
 * Injection stores both services, which the click handlers use unchecked, so it must come before
 * the first tap. Either button may be unassigned and is then skipped.
 */
#include "ui/hud/PauseMiscWidget.h"

#include "engine/device/DeviceActions.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "ui/core/Button.h"
#include "ui/hud/SupportLinks.h"

namespace game {

void PauseMiscWidget::Describe(engine::Schema<PauseMiscWidget>& s) {
    s.Field("withdrawConsentButton", &PauseMiscWidget::withdrawConsentButton);
    s.Field("communityButton", &PauseMiscWidget::communityButton);
    s.Field("supportConfig", &PauseMiscWidget::supportConfig);
}

void PauseMiscWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PauseMiscWidget::Construct);
}

void PauseMiscWidget::Construct(IVantrelWrapper& vantrel, engine::IDeviceActions& deviceActions) {
    vantrel_ = &vantrel;
    deviceActions_ = &deviceActions;
}

void PauseMiscWidget::OnInit() {
    if (Button* button = withdrawConsentButton.Get()) {
        // Subscribed once at init and not reset in OnDisable, unlike the community click, which is
        // made anew on each enable.
        consentClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { vantrel_->ShowGDPRPopup(); });
    }
}

void PauseMiscWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* button = communityButton.Get()) {
        communityClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OpenCommunity(); });
    }
}

void PauseMiscWidget::OnDisable() {
    communityClicked_.Reset();
    Widget::OnDisable();
}

void PauseMiscWidget::OpenCommunity() {
    // Usable can return null, and then the tap opens nothing; the widget's name is passed along to
    // identify the caller.
    if (const SupportConfig* config = SupportLinks::Usable(supportConfig, "PauseMiscWidget")) {
        deviceActions_->OpenUrl(config->communityLink);
    }
}

}  // namespace game

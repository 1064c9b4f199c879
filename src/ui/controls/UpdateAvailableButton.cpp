/*
 * Ties a button's visibility and its tap to one flag of the remote configuration, which is read
 * afresh at each check. The check runs on injection and on enabling. A hidden button's object is
 * inactive, so a later change of the flag shows only when other code calls CheckVisibility or
 * Show.
 */
#include "ui/controls/UpdateAvailableButton.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/device/DeviceActions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/utils/Constants.h"

namespace game {

void UpdateAvailableButton::Describe(engine::Schema<UpdateAvailableButton>& s) {
    s.Base<Button>();
    s.Field("parentCanvasGroup", &UpdateAvailableButton::parentCanvasGroup);
    s.Field("visualsCanvasGroup", &UpdateAvailableButton::visualsCanvasGroup);
    s.Field("icon", &UpdateAvailableButton::icon);
}

std::string_view UpdateAvailableButton::StorePage() {
#ifdef __ANDROID__
    return Constants::Market::AndroidStorePage;
#else
    return Constants::Market::OtherStorePage;
#endif
}

void UpdateAvailableButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &UpdateAvailableButton::ConstructUpdate);
}

void UpdateAvailableButton::ConstructUpdate(IConfigsService& configsService,
                                            engine::IDeviceActions& deviceActions) {
    configsService_ = &configsService;
    deviceActions_ = &deviceActions;
    // If the button was enabled before injection, that check found no configuration and hid it.
    // This one can bring it back.
    CheckVisibility();
}

void UpdateAvailableButton::OnEnable() {
    Button::OnEnable();
    CheckVisibility();
}

bool UpdateAvailableButton::UpdateAnnounced() const {
    // A missing service counts as no update.
    return configsService_ != nullptr &&
           configsService_->RemoteGameConfig().enableUpdateAvailableNotification;
}

void UpdateAvailableButton::CheckVisibility() {
    if (UpdateAnnounced()) {
        Show();
    } else {
        Hide();
    }
}

void UpdateAvailableButton::Show() {
    gameObject()->SetActive(true);
    SetShown(true);
}

void UpdateAvailableButton::Hide() {
    gameObject()->SetActive(false);
    SetShown(false);
}

void UpdateAvailableButton::SetShown(bool shown) {
    // Alpha and touch blocking are separate settings, so a hidden button has both switched off,
    // along with the parent's blocking and the icon's raycast target.
    if (engine::CanvasGroup* visuals = visualsCanvasGroup.Get()) {
        visuals->SetAlpha(shown ? 1.0F : 0.0F);
        visuals->SetBlocksRaycasts(shown);
    }
    if (engine::CanvasGroup* parent = parentCanvasGroup.Get()) {
        parent->SetBlocksRaycasts(shown);
    }
    if (engine::Image* image = icon.Get()) {
        image->raycastTarget = shown;
    }
}

void UpdateAvailableButton::ClickPerformed() {
    // The flag is read again at the tap, since it may have changed after the button was shown. The
    // base click runs either way.
    if (UpdateAnnounced() && deviceActions_ != nullptr) {
        deviceActions_->OpenUrl(StorePage());
    }
    Button::ClickPerformed();
}

}  // namespace game

/*
 * Asks the shake service for a camera shake on each primary click while the component is enabled.
 * Construct supplies the service, Awake caches the button, and OnEnable joins the two in the click
 * subscription.
 */
#include "ui/popups/ModularPopupShakeCameraOnClick.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "ui/core/Button.h"

namespace game {

void ModularPopupShakeCameraOnClick::Describe(engine::Schema<ModularPopupShakeCameraOnClick>& s) {
    s.Field("shakeConfig", &ModularPopupShakeCameraOnClick::shakeConfig);
}

void ModularPopupShakeCameraOnClick::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupShakeCameraOnClick::Construct);
}

void ModularPopupShakeCameraOnClick::Construct(IShakeHandlerService& shakeHandlerService) {
    shakeHandlerService_ = &shakeHandlerService;
}

void ModularPopupShakeCameraOnClick::Awake() {
    primaryButton_ = PrimaryButton("ModularPopupShakeCameraOnClick");
}

void ModularPopupShakeCameraOnClick::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] {
            // The service is checked at the click, as the pointer stays null until Construct has
            // run. Position and config are also read then, so the shake starts from where the
            // object stands at that moment.
            if (shakeHandlerService_ != nullptr) {
                shakeHandlerService_->Shake(shakeConfig.Get(), transform()->Position(), nullptr);
            }
        });
    }
}

// Ending the subscription here keeps a disable and enable cycle from leaving two shakes per click.
void ModularPopupShakeCameraOnClick::OnDisable() {
    click_.Reset();
}

}  // namespace game

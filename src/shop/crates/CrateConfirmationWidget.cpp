#include "shop/crates/CrateConfirmationWidget.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void CrateConfirmationWidget::Describe(engine::Schema<CrateConfirmationWidget>& s) {
    s.Field("countText", &CrateConfirmationWidget::countText);
    s.Field("confirmButton", &CrateConfirmationWidget::confirmButton);
    s.Field("cancelButton", &CrateConfirmationWidget::cancelButton);
}

void CrateConfirmationWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CrateConfirmationWidget::ConstructConfirmation);
}

void CrateConfirmationWidget::ConstructConfirmation(ILocalizationService& localizationService,
                                                    ISceneService& sceneService) {
    localizationService_ = &localizationService;
    subscriptions_.Clear();
    if (Button* confirm = confirmButton.Get()) {
        subscriptions_.Add(confirm->OnClick, [this] { HandleConfirm(); });
    }
    if (Button* cancel = cancelButton.Get()) {
        subscriptions_.Add(cancel->OnClick, [this] { Close(); });
    }
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void CrateConfirmationWidget::Setup(int count, std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    if (engine::Text* text = countText.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(localizationService_->GetLocalizedString("CRATE_CONFIRMATION",
                                                               {std::to_string(count)}));
    }
    gameObject()->SetActive(true);
}

void CrateConfirmationWidget::HandleConfirm() {
    // Taken first: the purchase may set the panel up again.
    std::function<void()> confirmed = std::move(onConfirm_);
    onConfirm_ = nullptr;
    if (confirmed) {
        confirmed();
    }
    Close();
}

void CrateConfirmationWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game

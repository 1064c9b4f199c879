/*
 * Holds one pending callback and runs it only if the confirm button is clicked. Setup stores the
 * callback, writes the text and shows the panel; HandleConfirm and HandleCancel both empty the
 * callback and hide it again. The clicks are attached at injection and not on each Setup, so one
 * click gives one answer however often the panel is shown.
 */
#include "shop/crates/CrateConfirmationWidget.h"

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void CrateConfirmationWidget::Describe(engine::Schema<CrateConfirmationWidget>& s) {
    s.Field("contentRectTransform", &CrateConfirmationWidget::contentRectTransform);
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
    sceneService_ = &sceneService;
    // Comes last, because Subscribe needs the scene service to hear a scene change.
    Subscribe();
}

void CrateConfirmationWidget::Subscribe() {
    // Clearing first lets this run again without a click being handled twice.
    subscriptions_.Clear();
    if (Button* confirm = confirmButton.Get()) {
        subscriptions_.Add(confirm->OnClick, [this] { HandleConfirm(); });
    }
    if (Button* cancel = cancelButton.Get()) {
        subscriptions_.Add(cancel->OnClick, [this] { HandleCancel(); });
    }
    if (sceneService_ != nullptr) {
        subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { Unsubscribe(); });
    }
}

void CrateConfirmationWidget::Unsubscribe() {
    subscriptions_.Clear();
}

void CrateConfirmationWidget::Setup(int count, std::function<void()> onConfirm) {
    // A new request replaces one that was never answered; the earlier callback is dropped unrun.
    onConfirm_ = std::move(onConfirm);
    if (engine::Text* text = countText.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(localizationService_->GetLocalizedString("CRATE_CONFIRMATION",
                                                               {std::to_string(count)}));
    }
    // The panel is shown before the rebuild is started, so the layout measures active content.
    gameObject()->SetActive(true);
    if (contentRectTransform.Get() != nullptr) {
        RebuildLayoutNextFrame().Forget();
    }
}

engine::Task<void> CrateConfirmationWidget::RebuildLayoutNextFrame() {
    // Taken before the wait, while the widget surely exists. After it the widget may be gone, so
    // this watch is checked before any member is read.
    const engine::LifetimeWatch alive = Watch();
    // The new text is measured in the next layout pass.
    co_await engine::NextFrame();
    if (alive.Expired()) {
        co_return;
    }
    if (engine::RectTransform* content = contentRectTransform.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

void CrateConfirmationWidget::HandleConfirm() {
    // Taken first: the purchase may set the panel up again.
    std::function<void()> confirmed = std::move(onConfirm_);
    // A moved-from std::function has no specified content, so it is emptied explicitly. A second
    // click then finds nothing to run.
    onConfirm_ = nullptr;
    if (confirmed) {
        confirmed();
    }
    Close();
}

void CrateConfirmationWidget::HandleCancel() {
    // Dropped so that a later confirm cannot run a request that was cancelled.
    onConfirm_ = nullptr;
    Close();
}

void CrateConfirmationWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game

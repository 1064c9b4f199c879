/*
 * Asks for confirmation before gems are spent. Setup stores the amount text and the action, Open
 * shows the object, and the buttons are listened to while it is enabled. Continue runs the action
 * and hides the object; the close button hides it without running anything.
 */
#include "shop/paid/OverspendingGemsWidget.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"

namespace game {

void OverspendingGemsWidget::Describe(engine::Schema<OverspendingGemsWidget>& s) {
    s.Field("gemsAmountText", &OverspendingGemsWidget::gemsAmountText);
    s.Field("continueButton", &OverspendingGemsWidget::continueButton);
    s.Field("closeButton", &OverspendingGemsWidget::closeButton);
}

void OverspendingGemsWidget::Setup(int overspendingGems, std::function<void()> onContinueClicked) {
    // Replaces the action of the previous use, which stays stored after a close.
    onContinueClicked_ = std::move(onContinueClicked);
    if (engine::Text* amount = gemsAmountText.Get()) {
        amount->SetText(std::to_string(overspendingGems));
    }
}

void OverspendingGemsWidget::Open() {
    gameObject()->SetActive(true);
}

void OverspendingGemsWidget::Close() {
    gameObject()->SetActive(false);
}

void OverspendingGemsWidget::OnEnable() {
    if (Button* button = continueButton.Get()) {
        continue_ = engine::ScopedSubscription(button->OnClick, [this] { Continue(); });
    }
    if (Button* button = closeButton.Get()) {
        close_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
}

void OverspendingGemsWidget::OnDisable() {
    // Drops both clicks while hidden; OnEnable subscribes again on the next showing.
    continue_.Reset();
    close_.Reset();
}

void OverspendingGemsWidget::Continue() {
    // An empty action is allowed: the button then just closes.
    if (onContinueClicked_) {
        onContinueClicked_();
    }
    Close();
}

}  // namespace game

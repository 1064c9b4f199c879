/*
 * Fills an item cell and routes taps on its button to one action at a time. Setup writes icon,
 * background and text, then hands the action to RegisterClick, which moves the button subscription
 * and switches pointer blocking. Taps arrive through the virtual OnClickPerformed, so a subclass
 * can change the reaction without subscribing itself. An unset template reference skips just its
 * own step.
 */
#include "ui/widgets/ItemWidget.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"

namespace game {

void ItemWidget::Describe(engine::Schema<ItemWidget>& s) {
    s.Field("canvasGroup", &ItemWidget::canvasGroup);
    s.Field("itemIcon", &ItemWidget::itemIcon);
    s.Field("backgroundImage", &ItemWidget::backgroundImage);
    s.Field("infoText", &ItemWidget::infoText);
    s.Field("button", &ItemWidget::button);
}

void ItemWidget::Setup(std::shared_ptr<const engine::Sprite> iconSprite,
                       std::shared_ptr<const engine::Sprite> backgroundSprite, std::string info,
                       Action onClickAction) {
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetSprite(std::move(iconSprite));
    }
    if (engine::Image* background = backgroundImage.Get(); background && backgroundSprite) {
        background->SetSprite(std::move(backgroundSprite));
    }
    if (engine::Text* text = infoText.Get()) {
        text->SetText(std::move(info));
    }
    RegisterClick(std::move(onClickAction));
}

void ItemWidget::RegisterClick(Action onClickAction) {
    // The button subscribed to is remembered apart from the public field, so the old subscription
    // is dropped from the right button even if the field has been pointed elsewhere since. Without
    // this step a second registration on the same button would run the action twice per tap.
    if (Button* previous = subscribedButton_.Get()) {
        previous->OnClick.Unsubscribe(clickSubscription_);
    }
    subscribedButton_.Reset();
    const bool clickable = static_cast<bool>(onClickAction);
    if (clickable) {
        onClick_ = std::move(onClickAction);
        if (Button* target = button.Get()) {
            subscribedButton_ = target;
            clickSubscription_ = target->OnClick.Subscribe(Watch(), [this] { OnClickPerformed(); });
        }
    }
    // Without an action the group stops catching raycasts, so a tap can reach what lies behind the
    // cell.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(clickable);
    }
}

void ItemWidget::OnClickPerformed() {
    if (onClick_) {
        onClick_();
    }
}

void ItemWidget::SetTextColor(const engine::Color& color) {
    if (engine::Text* text = infoText.Get()) {
        text->SetColor(color);
    }
}

void ItemWidget::SetBackgroundColor(engine::Color32 color) {
    if (engine::Image* background = backgroundImage.Get()) {
        background->SetColor(static_cast<engine::Color>(color));
    }
}

void ItemWidget::SetIconColor(engine::Color32 color) {
    if (engine::Image* icon = itemIcon.Get()) {
        icon->SetColor(static_cast<engine::Color>(color));
    }
}

void ItemWidget::SetTextActive(bool active) {
    if (engine::Text* text = infoText.Get()) {
        text->SetEnabled(active);
    }
}

}  // namespace game

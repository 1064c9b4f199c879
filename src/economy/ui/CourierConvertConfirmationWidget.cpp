/*
 * Shows a conversion's input and output and holds the action to run if the player agrees.
 * Injection wires the buttons, Setup fills and shows the panel for one batch, and Confirm or Close
 * hides it again. The button subscriptions are dropped when a scene change starts.
 */
#include "economy/ui/CourierConvertConfirmationWidget.h"

#include <string>
#include <utility>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void CourierConvertConfirmationWidget::Describe(
    engine::Schema<CourierConvertConfirmationWidget>& s) {
    using W = CourierConvertConfirmationWidget;
    s.Field("fromAmountText", &W::fromAmountText);
    s.Field("toAmountText", &W::toAmountText);
    s.Field("fromImage", &W::fromImage);
    s.Field("toImage", &W::toImage);
    s.Field("confirmButton", &W::confirmButton);
    s.Field("closeButton", &W::closeButton);
    s.Field("secondaryCloseButton", &W::secondaryCloseButton);
}

void CourierConvertConfirmationWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierConvertConfirmationWidget::ConstructConfirmation);
}

void CourierConvertConfirmationWidget::ConstructConfirmation(ISceneService& sceneService) {
    // Emptying the list first keeps a repeated injection from handling one click twice.
    subscriptions_.clear();
    if (Button* button = confirmButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { Confirm(); });
    }
    // Either close button may be absent from the layout; both lead to the same Close.
    for (Button* button : {closeButton.Get(), secondaryCloseButton.Get()}) {
        if (button != nullptr) {
            subscriptions_.emplace_back(button->OnClick, [this] { Close(); });
        }
    }
    subscriptions_.emplace_back(sceneService.OnSceneChangeStarted(),
                                [this] { subscriptions_.clear(); });
}

void CourierConvertConfirmationWidget::Setup(ResourceConverter& converter,
                                             float resourceConversionNormalizedValue,
                                             std::function<void()> confirmAction) {
    gameObject()->SetActive(true);
    const int input = converter.GetConversionFromAmount(resourceConversionNormalizedValue);
    // The output is worked out from the input amount and not from the slider value, so the two
    // texts describe the same batch.
    const int output = converter.GetConversionToAmount(input);
    // Replaces an action left over from an earlier Setup that was closed without confirming.
    confirmAction_ = std::move(confirmAction);
    if (engine::Text* text = fromAmountText.Get()) {
        text->SetText(std::to_string(input));
    }
    if (engine::Text* text = toAmountText.Get()) {
        text->SetText(std::to_string(output));
    }
    const ResourceConverterConfig& config = converter.ResourceConfig();
    // A resource missing from the configuration leaves its image as it was.
    if (const ResourceConfig* from = config.convertFrom.Get()) {
        ShowSprite(fromImage.Get(), from->sprite);
    }
    if (const ResourceConfig* to = config.convertTo.Get()) {
        ShowSprite(toImage.Get(), to->sprite);
    }
}

void CourierConvertConfirmationWidget::Confirm() {
    // The action is taken out of the member before it runs, so a second click, or a Confirm from
    // inside the action, finds nothing to run. An empty action is skipped and the panel still
    // closes.
    if (const std::function<void()> action = std::exchange(confirmAction_, nullptr)) {
        action();
    }
    Close();
}

// Only hides the panel; a pending action stays stored until Confirm takes it or Setup replaces it.
void CourierConvertConfirmationWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game

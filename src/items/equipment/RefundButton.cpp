/*
 * Switches a tab between its selected and unselected look: input, header colour and an animated
 * background.
 */
#include "items/equipment/RefundButton.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void RefundButton::Describe(engine::Schema<RefundButton>& s) {
    s.Base<Button>();
    s.Field("headerText", &RefundButton::headerText);
    s.Field("background", &RefundButton::background);
}

void RefundButton::SetSelected(bool selected) {
    SetInteractable(!selected, false);
    if (engine::Text* text = headerText.Get()) {
        text->SetColor(selected ? engine::Color(1.0F, 1.0F, 1.0F, 1.0F)
                                : engine::Color(0.5F, 0.5F, 0.5F, 1.0F));
    }
    engine::Image* image = background.Get();
    if (image == nullptr) {
        return;
    }
    image->gameObject()->SetActive(selected);
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    if (rect == nullptr) {
        return;
    }
    // A tween still running from an earlier call would go on writing the size, so it is stopped
    // before the start size is set.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
    rect->SetSizeDelta({kBackgroundWidth, kBackgroundStartHeight});
    // The height goes from 160 to 141.23 in 0.3 seconds; OutBack overshoots, so it dips a little
    // below 141.23 before it settles.
    engine::DoSizeDelta(*rect, {kBackgroundWidth, kBackgroundEndHeight}, kBackgroundSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

}  // namespace game

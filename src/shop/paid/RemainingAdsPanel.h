#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::remaining_ads {

// Whether the ad button may show how many ads are left: only once the first ad of a limited
// period was watched, and only where the remote settings allow it.
inline bool CountMayShow(bool displayRemainderText, int remaining, int adLimit) {
    return displayRemainderText && remaining != adLimit && adLimit != -1;
}

// The ad buttons' remaining-ads panel: the count with its background and padding, or the
// hidden form; the time text whenever no ad is left. `premium` picks the premium backgrounds.
template <typename TWidget>
void Refresh(TWidget& widget, bool countShown, int remaining, bool premium) {
    const std::string& background =
        countShown ? (premium ? widget.displayingRemainingBackgroundPremiumSprite
                              : widget.displayingRemainingBackgroundSprite)
                   : (premium ? widget.hiddenRemainingBackgroundPremiumSprite
                              : widget.hiddenRemainingBackgroundSprite);
    if (engine::Image* image = widget.panelBackground.Get()) {
        image->SetSprite(background.empty() ? nullptr
                                            : std::make_shared<const engine::Sprite>(
                                                  engine::Sprite{background, {}, 100.0f}));
    }
    if (engine::HorizontalLayoutGroup* layout = widget.panelHorizontalLayoutGroup.Get()) {
        engine::RectOffset padding = layout->Padding();
        padding.top = countShown ? widget.defaultTopPadding : widget.hiddenRemainingTopPadding;
        layout->SetPadding(padding);
    }
    if (engine::Text* count = widget.remainingAdsText.Get()) {
        count->SetText(countShown ? std::to_string(remaining) : std::string());
        count->gameObject()->SetActive(countShown && remaining > 0);
    }
    if (engine::GameObject* holder = widget.remainingAdsHolder.Get()) {
        holder->SetActive(countShown && remaining > 0);
    }
    if (engine::Text* time = widget.remainingTimeText.Get()) {
        time->gameObject()->SetActive(remaining < 1);
    }
}

}  // namespace game::remaining_ads

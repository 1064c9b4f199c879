/*
 * Shows one objective through its icons, a progress bar, a text and a checkmark. Setup places the
 * icons and sets the first progress; later changes come through RefreshProgress, while the text is
 * set on its own. Each part is optional and skipped when unassigned.
 */
#include "expeditions/ExpeditionUiElements.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {

void ExpeditionSingleObjectiveWidget::Describe(engine::Schema<ExpeditionSingleObjectiveWidget>& s) {
    s.Field("rectTransform", &ExpeditionSingleObjectiveWidget::rectTransform);
    s.Field("iconPrimary", &ExpeditionSingleObjectiveWidget::iconPrimary);
    s.Field("iconSecondary", &ExpeditionSingleObjectiveWidget::iconSecondary);
    s.Field("progressBar", &ExpeditionSingleObjectiveWidget::progressBar);
    s.Field("progressBarText", &ExpeditionSingleObjectiveWidget::progressBarText);
    s.Field("checkmarkImage", &ExpeditionSingleObjectiveWidget::checkmarkImage);
}

void ExpeditionSingleObjectiveWidget::Setup(std::shared_ptr<const engine::Sprite> primary,
                                            std::shared_ptr<const engine::Sprite> secondary,
                                            float progress) {
    if (engine::Image* icon = iconPrimary.Get()) {
        icon->SetSprite(std::move(primary));
    }
    if (engine::Image* icon = iconSecondary.Get()) {
        // Null tests come before the move, which empties the pointer.
        icon->gameObject()->SetActive(secondary != nullptr);
        if (secondary != nullptr) {
            icon->SetSprite(std::move(secondary));
        }
    }
    // Setup takes progress as a fraction, so the total is 1 and 0.4 fills 40% of the bar.
    RefreshProgress(progress, 1.0F);
}

void ExpeditionSingleObjectiveWidget::RefreshProgress(float progress, float totalProgress) {
    // A total of 0 with progress 0 counts as reached, so the bar hides and the checkmark shows.
    const bool reached = progress >= totalProgress;
    if (ProgressBar* bar = progressBar.Get()) {
        bar->gameObject()->SetActive(!reached);
        // Progress 3 of 4 gives 0.75; a total of 0 avoids the division, and 5 of 4 is clamped to
        // 1.
        const float fraction = totalProgress > 0.0F ? progress / totalProgress : 1.0F;
        bar->SetValue(std::clamp(fraction, 0.0F, 1.0F));
    }
    // A reached goal stays ticked even when its count later drops.
    if (engine::Image* checkmark = checkmarkImage.Get(); checkmark != nullptr && reached) {
        checkmark->gameObject()->SetActive(true);
    }
}

void ExpeditionSingleObjectiveWidget::RefreshProgressText(std::string text) {
    if (engine::Text* label = progressBarText.Get()) {
        label->SetText(std::move(text));
    }
}

}  // namespace game

/*
 * Moves the glow and the larger size to the button the base view reports as closest. For the glow
 * and then for the scale, it resets the whole row first and treats the chosen button afterwards,
 * so the later step overrides the reset for that button.
 */
#include "expeditions/bosses/BossDifficultySnapScrollView.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "expeditions/bosses/BossDifficultyButtonWidget.h"

namespace game {

void BossDifficultySnapScrollView::Describe(engine::Schema<BossDifficultySnapScrollView>& s) {
    s.Base<SnapScrollView>();
    s.Field("widgetScaleFactor", &BossDifficultySnapScrollView::widgetScaleFactor);
    s.Field("widgetScaleDuration", &BossDifficultySnapScrollView::widgetScaleDuration);
}

void BossDifficultySnapScrollView::AfterFrame() {
    const auto& widgets = Widgets();
    if (widgets.empty()) {
        return;
    }
    // The element number is turned into an index from 0: number 3 picks index 2, while 0 and 1
    // both pick index 0. A number past the end leaves no button chosen.
    const std::size_t closestAt =
        static_cast<std::size_t>(ClosestElementNumber() > 1 ? ClosestElementNumber() - 1 : 0);
    auto* closest = closestAt < widgets.size()
                        ? dynamic_cast<BossDifficultyButtonWidget*>(widgets[closestAt].Get())
                        : nullptr;
    for (const engine::Ref<SnapScrollWidget>& widget : widgets) {
        if (auto* button = dynamic_cast<BossDifficultyButtonWidget*>(widget.Get())) {
            button->SetGlowState(false);
        }
    }
    if (closest != nullptr) {
        closest->SetGlowState(true);
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    for (const engine::Ref<SnapScrollWidget>& widget : widgets) {
        if (SnapScrollWidget* card = widget.Get()) {
            tweens.KillTarget(card->transform());
            engine::DoScale(*card->transform(), engine::Vector3::one, widgetScaleDuration)
                .SetEase(engine::Ease::OutBack)
                .SetUpdate(true);
        }
    }
    if (closest == nullptr) {
        return;
    }
    engine::Transform& grown = *closest->transform();
    // Drops the tween back to one that the loop has just started on this button. Growth multiplies
    // the current scale: from 1.0 the default factor aims at 1.2, and at 1.2 or more no new tween
    // starts.
    tweens.KillTarget(&grown);
    if (grown.LocalScale().x >= widgetScaleFactor) {
        return;
    }
    engine::DoScale(grown, grown.LocalScale() * widgetScaleFactor, widgetScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

}  // namespace game

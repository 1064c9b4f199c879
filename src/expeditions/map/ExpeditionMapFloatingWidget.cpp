/*
 * Eases a floating map panel towards the scale and opacity that suit its height on screen. Each
 * call reads the panel's current position, asks the fade for a target and moves part of the way
 * there, so a derived class places the panel before it calls this version.
 */
#include "expeditions/map/ExpeditionMapFloatingWidget.h"

#include "engine/time/Time.h"
#include "expeditions/map/MapViewport.h"

namespace game {

void ExpeditionMapFloatingWidget::Describe(engine::Schema<ExpeditionMapFloatingWidget>& s) {
    s.Field("rectTransform", &ExpeditionMapFloatingWidget::rectTransform);
    s.Field("popupsCanvasGroup", &ExpeditionMapFloatingWidget::popupsCanvasGroup);
    s.Field("fade", &ExpeditionMapFloatingWidget::fade);
}

engine::RectTransform* ExpeditionMapFloatingWidget::PanelRect() const {
    if (engine::RectTransform* own = rectTransform.Get()) {
        return own;
    }
    return GetRectTransform();
}

// The panel's height on screen is read through the UI camera, so any camera set-up works.
void ExpeditionMapFloatingWidget::ProcessWidgetVisibility() {
    engine::RectTransform* rect = PanelRect();
    if (rect == nullptr) {
        return;
    }
    const float y = MapViewportPoint(GetUIManager(), rect->Position()).y;
    const FloatingPanelFade::Target target = fade.TargetAt(y);
    const float k = fade.StepFraction(engine::Time::UnscaledDeltaTime());
    const float scale = rect->LocalScale().x;
    // Each call closes the fraction k of the remaining gap: from scale 0 to target 1 with k at
    // 0.25, the results are 0.25, then 0.4375. The x scale stands for all three axes.
    const float next = scale + (target.scale - scale) * k;
    rect->SetLocalScale({next, next, next});
    if (engine::CanvasGroup* group = popupsCanvasGroup.Get()) {
        group->SetAlpha(group->Alpha() + (target.alpha - group->Alpha()) * k);
    }
}

}  // namespace game

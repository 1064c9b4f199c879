/*
 * Keeps an arrow in step with the panel it toggles: the panel's open and close events turn it
 * while this button is enabled, and a click sets it again from the panel's own state.
 */
#include "ui/hud/ExpandableArrowButton.h"

#include "engine/ui/RectTransform.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

void ExpandableArrowButton::Describe(engine::Schema<ExpandableArrowButton>& s) {
    s.Base<Button>();
    s.Field("arrowTransform", &ExpandableArrowButton::arrowTransform);
    s.Field("expandableWidget", &ExpandableArrowButton::expandableWidget);
}

void ExpandableArrowButton::OnEnable() {
    Button::OnEnable();
    if (ExpandableWidget* panel = expandableWidget.Get()) {
        // The handlers capture this and are held only while the button is enabled; OnDisable drops
        // both.
        opened_ = engine::ScopedSubscription(panel->OnOpen, [this] { ShowArrow(true); });
        closed_ = engine::ScopedSubscription(panel->OnClose, [this] { ShowArrow(false); });
    }
}

void ExpandableArrowButton::OnDisable() {
    opened_.Reset();
    closed_.Reset();
    Button::OnDisable();
}

void ExpandableArrowButton::ClickPerformed() {
    Button::ClickPerformed();
    if (ExpandableWidget* panel = expandableWidget.Get()) {
        panel->ToggleWidget();
        // Read after the toggle, so the arrow shows the state the click led to.
        ShowArrow(panel->IsExpanded());
    }
}

void ExpandableArrowButton::ShowArrow(bool open) {
    if (engine::RectTransform* arrow = arrowTransform.Get()) {
        arrow->SetLocalEulerAngles({0.0f, 0.0f, open ? 180.0f : 0.0f});
    }
}

}  // namespace game

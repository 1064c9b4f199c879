/*
 * Hands order and active changes, the panel lookup and the removal on destruction to one panel
 * link, which writes new values straight into this button's fields.
 */
#include "ui/hud/ExpandableElementButton.h"

namespace game {

void ExpandableElementButton::Describe(engine::Schema<ExpandableElementButton>& s) {
    s.Base<Button>();
    s.Field("isActive", &ExpandableElementButton::isActive);
    s.Field("order", &ExpandableElementButton::order);
}

void ExpandableElementButton::SetOrder(int newOrder) {
    panelLink_.ChangeOrder(*this, order, newOrder);
}

void ExpandableElementButton::SetIsActive(bool active) {
    panelLink_.ChangeActive(*this, isActive, active);
}

ExpandableWidget* ExpandableElementButton::GetExpandableWidget() {
    return panelLink_.Panel(*this);
}

void ExpandableElementButton::OnDestroy() {
    // Leaves the panel before the base teardown, while this element is still whole.
    panelLink_.Leave(*this);
    Button::OnDestroy();
}

}  // namespace game

#include "ui/hud/ExpandableElementButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

void ExpandableElementButton::Describe(engine::Schema<ExpandableElementButton>& s) {
    s.Base<Button>();
    s.Field("isActive", &ExpandableElementButton::isActive);
    s.Field("order", &ExpandableElementButton::order);
}

void ExpandableElementButton::SetOrder(int newOrder) {
    if (newOrder == order) {
        return;
    }
    order = newOrder;
    if (ExpandableWidget* panel = GetExpandableWidget()) {
        panel->UpdateView();
    }
}

void ExpandableElementButton::SetIsActive(bool active) {
    if (active == isActive) {
        return;
    }
    isActive = active;
    gameObject()->SetActive(active);
    if (ExpandableWidget* panel = GetExpandableWidget()) {
        panel->UpdateView();
    }
}

ExpandableWidget* ExpandableElementButton::GetExpandableWidget() {
    if (!expandableWidget_) {
        expandableWidget_ = gameObject()->GetComponentInParent<ExpandableWidget>(true);
        if (!expandableWidget_) {
            engine::log::Error("ExpandableWidget not found in parent: " + Name());
        }
    }
    return expandableWidget_.Get();
}

void ExpandableElementButton::OnDestroy() {
    if (ExpandableWidget* panel = expandableWidget_.Get()) {
        panel->Remove(*this);
    }
    Button::OnDestroy();
}

}  // namespace game

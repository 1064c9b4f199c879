/*
 * Finds an element's panel when first needed and passes changes on to it. A differing value is
 * written into the caller's own field before the panel updates its view, so the panel can read the
 * new one.
 */
#include "ui/hud/ExpandablePanelLink.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

ExpandableWidget* ExpandablePanelLink::Panel(const engine::Component& element) {
    if (!panel_) {
        panel_ =
            element.gameObject()->GetComponentInParent<ExpandableWidget>(includeInactiveParents_);
        if (!panel_) {
            engine::log::Error("ExpandableWidget not found in parent: " + element.Name());
        }
    }
    return panel_.Get();
}

void ExpandablePanelLink::ChangeOrder(const engine::Component& element, int& order, int newOrder) {
    if (newOrder != order) {
        order = newOrder;
        Refresh(element);
    }
}

void ExpandablePanelLink::ChangeActive(const engine::Component& element, bool& isActive,
                                       bool active) {
    if (active != isActive) {
        isActive = active;
        // The field and the object change before the refresh, so the panel finds them in
        // agreement.
        element.gameObject()->SetActive(active);
        Refresh(element);
    }
}

void ExpandablePanelLink::Refresh(const engine::Component& element) {
    if (ExpandableWidget* panel = Panel(element)) {
        panel->UpdateView();
    }
}

void ExpandablePanelLink::Leave(IExpandableElement& element) {
    // Uses the kept panel without a lookup, so an element that never found one leaves without
    // logging an error.
    if (ExpandableWidget* panel = panel_.Get()) {
        panel->Remove(element);
    }
}

}  // namespace game

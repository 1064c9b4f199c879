#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Component;
}

namespace game {

class ExpandableWidget;
class IExpandableElement;

// An element's way to the panel it sits in, shared by the element bases. The panel is looked
// up among the parents on first use and kept; a failed lookup is logged and tried again next
// time.
class ExpandablePanelLink {
public:
    explicit ExpandablePanelLink(bool includeInactiveParents)
        : includeInactiveParents_(includeInactiveParents) {}

    ExpandableWidget* Panel(const engine::Component& element);
    // A different value is stored and refreshes the panel; the same value does nothing.
    void ChangeOrder(const engine::Component& element, int& order, int newOrder);
    // As ChangeOrder, and the element's object follows the state.
    void ChangeActive(const engine::Component& element, bool& isActive, bool active);
    // Takes a destroyed element out of the panel it was found in.
    void Leave(IExpandableElement& element);

private:
    void Refresh(const engine::Component& element);

    bool includeInactiveParents_;
    engine::Ref<ExpandableWidget> panel_;
};

}  // namespace game

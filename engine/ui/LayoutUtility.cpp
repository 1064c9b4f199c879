/*
 * Answers size questions by asking the layout elements on one object through a member-function
 * pointer, so a single search serves all six size getters. Nothing is cached: each call goes
 * through the components again, and the preferred size takes two such searches.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

using Reader = float (ILayoutElement::*)() const;

// Say one element at priority 0 offers 50 and a LayoutElement at priority 1 offers 30: the answer
// is 30, as size matters only between equals. With -1 in the LayoutElement it is skipped before
// its priority counts, and 50 stands.
float Property(const RectTransform& rect, Reader reader) {
    float best = 0.0f;
    int bestPriority = -1;
    for (ILayoutElement* element : rect.gameObject()->GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (component != nullptr && !component->IsActiveAndEnabled()) {
            continue;
        }
        const float value = (element->*reader)();
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = Mathf::Max(best, value);
        }
    }
    return best;
}

bool Horizontal(RectAxis axis) {
    return axis == RectAxis::Horizontal;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Property(rect,
                    Horizontal(axis) ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred = Property(rect, Horizontal(axis) ? &ILayoutElement::PreferredWidth
                                                            : &ILayoutElement::PreferredHeight);
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Property(
        rect, Horizontal(axis) ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
}

// Asks whether the component is enabled, not whether the object is active; LayoutGroup tests that
// separately.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto* element = rect.gameObject()->GetComponent<LayoutElement>();
    return element != nullptr && element->Enabled() && element->IgnoreLayout();
}

}  // namespace engine

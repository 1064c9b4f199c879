/*
 * Supplies the shared half of a layout group: collecting the children to place, and turning
 * padding and alignment into child positions. The horizontal input pass fills rectChildren_, which
 * then stays as it is until the next horizontal pass. Positions are handed in as distances from
 * the group's top-left corner and written to the child as anchors, sizeDelta and anchoredPosition.
 * A changed setting only queues a rebuild; no child moves until that rebuild runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void RectOffset::Describe(Schema<RectOffset>& s) {
    s.ValueRecord();
    s.Field("left", &RectOffset::left);
    s.Field("right", &RectOffset::right);
    s.Field("top", &RectOffset::top);
    s.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Schema<LayoutGroup>& s) {
    s.Computed("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    s.Computed("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const RectTransform& own = OwnRect();
    for (int i = 0; i < own.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own.GetChild(i));
        if (child != nullptr && child->gameObject()->ActiveInHierarchy() &&
            !LayoutUtility::IgnoresLayout(*child)) {
            rectChildren_.push_back(child);
        }
    }
}

RectTransform& LayoutGroup::OwnRect() const {
    return *dynamic_cast<RectTransform*>(transform());
}

// Relies on TextAnchor being declared row by row, three to a row: MiddleRight is 5, so 5 % 3 gives
// 1.0 across and 5 / 3 gives 0.5 down.
float LayoutGroup::AlignmentOnAxis(RectAxis axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == RectAxis::Horizontal ? static_cast<float>(anchor % 3) * 0.5f
                                        : static_cast<float>(anchor / 3) * 0.5f;
}

// In a group 200 wide with padding 10 on both sides, children needing 100 make required 120;
// centred they start at 10 + 80 * 0.5 = 50. If they need more than there is, the difference turns
// negative and centre or end alignment starts them before the padding.
float LayoutGroup::StartOffset(RectAxis axis, float requiredSpaceWithoutPadding) const {
    const bool horizontal = axis == RectAxis::Horizontal;
    const float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(horizontal ? padding_.Horizontal() : padding_.Vertical());
    const float available = OwnRect().Size()[static_cast<int>(axis)];
    return static_cast<float>(horizontal ? padding_.left : padding_.top) +
           (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size,
                                    float scaleFactor) {
    const int i = static_cast<int>(axis);
    // With both anchors at one point sizeDelta is the size itself, whatever the parent's size.
    child.SetAnchors(Vector2::up, Vector2::up);
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[i] = size;
    child.SetSizeDelta(sizeDelta);
    SetChildPositionAlongAxis(child, axis, position, scaleFactor);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, RectAxis axis, float position,
                                            float scaleFactor) {
    const int i = static_cast<int>(axis);
    child.SetAnchors(Vector2::up, Vector2::up);
    const float size = child.SizeDelta()[i];
    Vector2 anchored = child.AnchoredPosition();
    // Local y grows upwards while position counts down from the top, hence the signs: position 10,
    // size 40, pivot 0.5 and scale 1 give -10 - 20 = -30.
    anchored[i] = axis == RectAxis::Horizontal
                      ? position + size * child.Pivot()[i] * scaleFactor
                      : -position - size * (1.0f - child.Pivot()[i]) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() const {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace engine

/*
 * Sizes and places children in a single row or column, with one implementation serving both
 * directions. For each axis, CalculateAlongAxis sums or maximises the children's sizes into
 * totals, and SetChildrenAlongAxis later reads those totals to share out the real size. The
 * calculate pass for an axis therefore has to run before its set pass. Both passes take child
 * sizes from SizesOf and ScaleOf, so measuring and placing follow the same rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/schema/Schema.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

// A setting as its own member of the form; setting it marks the layout dirty.
template <typename V>
void SettingField(Schema<HorizontalOrVerticalLayoutGroup>& s, const char* name,
                  V HorizontalOrVerticalLayoutGroup::Settings::*member) {
    // The setter copies all settings, changes one and hands them back to SetSettings, so every
    // field takes the same path. The member pointer is captured by value and stays valid after
    // this function returns.
    s.Computed(
        name,
        [member](const HorizontalOrVerticalLayoutGroup& group) {
            return group.GetSettings().*member;
        },
        [member](HorizontalOrVerticalLayoutGroup& group, V value) {
            HorizontalOrVerticalLayoutGroup::Settings settings = group.GetSettings();
            settings.*member = value;
            group.SetSettings(settings);
        });
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Describe(Schema<HorizontalOrVerticalLayoutGroup>& s) {
    using S = Settings;
    s.Base<LayoutGroup>();
    SettingField(s, "spacing", &S::spacing);
    SettingField(s, "childControlWidth", &S::childControlWidth);
    SettingField(s, "childControlHeight", &S::childControlHeight);
    SettingField(s, "childForceExpandWidth", &S::childForceExpandWidth);
    SettingField(s, "childForceExpandHeight", &S::childForceExpandHeight);
    SettingField(s, "childScaleWidth", &S::childScaleWidth);
    SettingField(s, "childScaleHeight", &S::childScaleHeight);
}

void HorizontalLayoutGroup::Describe(Schema<HorizontalLayoutGroup>& s) {
    s.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Schema<VerticalLayoutGroup>& s) {
    s.Base<HorizontalOrVerticalLayoutGroup>();
}

void HorizontalOrVerticalLayoutGroup::SetSettings(const Settings& settings) {
    settings_ = settings;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    settings_.spacing = spacing;
    SetDirty();
}

bool HorizontalOrVerticalLayoutGroup::ControlSize(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? settings_.childControlWidth
                                        : settings_.childControlHeight;
}

bool HorizontalOrVerticalLayoutGroup::ForceExpand(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? settings_.childForceExpandWidth
                                        : settings_.childForceExpandHeight;
}

bool HorizontalOrVerticalLayoutGroup::UseScale(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? settings_.childScaleWidth : settings_.childScaleHeight;
}

// An uncontrolled child offers its own size as both minimum and preferred, so it cannot be
// squeezed. Force-expand still raises its flexible size: a child 80 wide becomes {80, 80, 1},
// which widens its cell but not the child.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, RectAxis axis) const {
    ChildSizes sizes{};
    if (ControlSize(axis)) {
        sizes = {LayoutUtility::GetMinSize(child, axis),
                 LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const float own = child.SizeDelta()[static_cast<int>(axis)];
        sizes = {own, own, 0.0f};
    }
    if (ForceExpand(axis)) {
        sizes.flexible = Mathf::Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, RectAxis axis) const {
    return UseScale(axis) ? child.LocalScale()[static_cast<int>(axis)] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(RectAxis::Horizontal);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlongAxis(RectAxis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(RectAxis::Horizontal);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(RectAxis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(RectAxis axis) {
    const float padding = static_cast<float>(axis == RectAxis::Horizontal ? Padding().Horizontal()
                                                                          : Padding().Vertical());
    // True when the axis is not the one children run along: a column asked about its width gives
    // true != false, and about its height true != true.
    const bool across = vertical_ != (axis == RectAxis::Vertical);
    Totals totals{padding, padding, 0.0f};
    for (const RectTransform* child : RectChildren()) {
        ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        sizes = {sizes.min * scale, sizes.preferred * scale, sizes.flexible * scale};
        // With padding 20, spacing 10 and preferred sizes 50 and 70, the across total is 20 + 70 =
        // 90, and the run total is 20 + 60 + 80 - 10 = 150 - 0 once the trailing spacing is gone.
        if (across) {
            totals.min = Mathf::Max(sizes.min + padding, totals.min);
            totals.preferred = Mathf::Max(sizes.preferred + padding, totals.preferred);
            totals.flexible = Mathf::Max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + settings_.spacing;
            totals.preferred += sizes.preferred + settings_.spacing;
            totals.flexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, including the last; an empty group has none to
    // take back.
    if (!across && !RectChildren().empty()) {
        totals.min -= settings_.spacing;
        totals.preferred -= settings_.spacing;
    }
    // Keeps preferred from falling below min, so the interpolation range in SetChildrenAlongAxis
    // is never negative.
    totals.preferred = Mathf::Max(totals.min, totals.preferred);
    SetTotals(axis, totals);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(RectAxis axis) {
    const int i = static_cast<int>(axis);
    const float size = OwnRect().Size()[i];
    const bool horizontal = axis == RectAxis::Horizontal;
    const float padding =
        static_cast<float>(horizontal ? Padding().Horizontal() : Padding().Vertical());
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == RectAxis::Vertical);

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            const ChildSizes sizes = SizesOf(*child, axis);
            const float scale = ScaleOf(*child, axis);
            // With inner room 200, a child of minimum 20 and preferred 80 gets 80, or the whole
            // 200 when flexible, since the upper bound is then the full size.
            const float required =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, required * scale);
            if (ControlSize(axis)) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // The child keeps its size and is shifted inside its cell: a child of 80 in a cell
                // of 200 at alignment 0.5 moves by 60.
                const float inCell = (required - child->SizeDelta()[i]) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + inCell, scale);
            }
        }
        return;
    }

    const Totals& totals = GetTotals(axis);
    float position = static_cast<float>(horizontal ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0f;
    // The totals include padding, so they are compared with the group's full size.
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f) {
            // Nobody takes the surplus, so the run is aligned as one block; its length is passed
            // without padding.
            position = StartOffset(axis, totals.preferred - padding);
        } else if (totals.flexible > 0.0f) {
            // Size per unit of flexibility: a surplus of 100 over flexible sizes 1 and 3 gives 25,
            // so the children grow by 25 and 75.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0.0f;
    if (totals.min != totals.preferred) {
        // Size 250 between minimum 200 and preferred 300 gives 0.5, putting each child halfway
        // between its own two sizes. Below the minimum it stays 0, so children keep their minimum
        // sizes and the run overflows. The test above avoids dividing by zero.
        minToPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    }
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        float childSize = Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred);
        // The flexible total was summed with scale, so the scaled growth of all children adds up
        // to the surplus: one child of flexible 1 at scale 0.5 and surplus 100 grows by 200 and
        // takes up 100 more.
        childSize += sizes.flexible * flexibleMultiplier;
        if (ControlSize(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize, scale);
        } else {
            const float inCell = (childSize - child->SizeDelta()[i]) * alignment;
            SetChildPositionAlongAxis(*child, axis, position + inCell, scale);
        }
        // Scale affects the room taken, not the size set: 100 at scale 0.5 with spacing 10
        // advances by 60.
        position += childSize * scale + settings_.spacing;
    }
}

}  // namespace engine

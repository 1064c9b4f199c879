#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <typename T>
class Schema;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    static void Describe(Schema<RectOffset>& s);
};

// Where children sit inside the group when they do not fill it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Base of the components that place the child rectangles of their object. Children that are
// inactive or ignore layout are left alone. A group offers its own sizes to its parent, so
// groups nest. Changing a setting marks the layout for the next rebuild.
class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutController,
                    public IRectDimensionsListener {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    static void Describe(Schema<LayoutGroup>& s);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totals_[0].min; }
    float PreferredWidth() const override { return totals_[0].preferred; }
    float FlexibleWidth() const override { return totals_[0].flexible; }
    float MinHeight() const override { return totals_[1].min; }
    float PreferredHeight() const override { return totals_[1].preferred; }
    float FlexibleHeight() const override { return totals_[1].flexible; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    RectTransform& OwnRect() const;
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetTotals(RectAxis axis, Totals totals) { totals_[static_cast<int>(axis)] = totals; }
    const Totals& GetTotals(RectAxis axis) const { return totals_[static_cast<int>(axis)]; }
    // 0 start, 0.5 middle, 1 end of the axis (the vertical axis runs from the top).
    float AlignmentOnAxis(RectAxis axis) const;
    // The start of a run of children that need this much room, with the alignment applied.
    float StartOffset(RectAxis axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the group's top-left corner and places it along one axis.
    static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size,
                                  float scaleFactor);
    static void SetChildPositionAlongAxis(RectTransform& child, RectAxis axis, float position,
                                          float scaleFactor);
    void SetDirty() const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    Totals totals_[2];
};

}  // namespace engine

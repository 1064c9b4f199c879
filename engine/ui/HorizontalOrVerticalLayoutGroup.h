#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in one row (horizontal) or one column (vertical), in sibling order, with
// spacing between them. Along the run each child gets a size between its minimum and preferred
// size as the room allows, plus a share of any surplus in proportion to its flexible size
// (force-expand counts every child as flexible 1); across the run each child fills the inner
// room up to its preferred size (all of it when flexible). With "control" off for an axis a
// child keeps its own size there and is only positioned; with "scale" on its local scale
// counts towards the room it takes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    struct Settings {
        float spacing = 0.0f;
        bool childControlWidth = false;
        bool childControlHeight = false;
        bool childForceExpandWidth = true;
        bool childForceExpandHeight = true;
        bool childScaleWidth = false;
        bool childScaleHeight = false;
    };

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings);
    void SetSpacing(float spacing);

    static void Describe(Schema<HorizontalOrVerticalLayoutGroup>& s);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };

    bool ControlSize(RectAxis axis) const;
    bool ForceExpand(RectAxis axis) const;
    bool UseScale(RectAxis axis) const;
    ChildSizes SizesOf(const RectTransform& child, RectAxis axis) const;
    float ScaleOf(const RectTransform& child, RectAxis axis) const;
    void CalculateAlongAxis(RectAxis axis);
    void SetChildrenAlongAxis(RectAxis axis);

    Settings settings_;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Describe(Schema<HorizontalLayoutGroup>& s);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Describe(Schema<VerticalLayoutGroup>& s);
};

}  // namespace engine

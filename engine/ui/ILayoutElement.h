#pragma once

namespace engine {

// Sizes a component offers to the layout group of its object's parent. A negative value
// means "no opinion". The group asks the horizontal sizes first, then the vertical ones;
// the Calculate calls come first, children before parents.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among the elements of one object, a higher priority wins where it has an opinion.
    virtual int LayoutPriority() const { return 0; }
};

// Places the children of its object's rectangle (layout groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine

#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// Told when the rectangle of its object's RectTransform changes size.
class IRectDimensionsListener {
public:
    virtual ~IRectDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// A transform that is a rectangle placed relative to its parent's rectangle. The anchors
// (fractions of the parent's rectangle) give an anchor area; the size is that area's size plus
// sizeDelta; the pivot (fractions of the own rectangle) sits at the anchor reference point
// (the anchor area's point at the pivot fractions) plus anchoredPosition. Without a parent
// rectangle the parent counts as a zero-size rectangle at its origin.
//
// anchoredPosition and sizeDelta are kept; the local position's x and y follow from them, and
// setting the local or world position moves anchoredPosition. When a rectangle changes size
// its child rectangles are placed again.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    // Moving the pivot keeps anchoredPosition, so the rectangle moves, and its child rectangles
    // with it.
    void SetPivot(Vector2 value);
    // The pivot as a layout file states it: the children's stated places already count it.
    void SetStatedPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);

    // Lower-left and upper-right corner offsets from the anchor area's corners.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Sets sizeDelta so the rectangle has this size along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The parent as a rectangle, or nullptr.
    RectTransform* ParentRect() const;

protected:
    void OnPoseChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Takes over the pose of the plain transform this one replaced, once.
    void Adopt();
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    // Derives the local position from anchoredPosition and places the children again when
    // the size changed.
    void Place();
    void PlaceChildren();
    void NotifySizeChanged();
    void MarkParentLayout(Transform* parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastSize_{100.0f, 100.0f};
    Ref<Transform> lastParent_;
    bool placing_ = false;
    bool adopted_ = false;
};

}  // namespace engine

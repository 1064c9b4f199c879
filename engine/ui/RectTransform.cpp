/*
 * Keeps a rectangle's local position in step with its anchors, pivot, anchoredPosition and
 * sizeDelta. Control runs two ways: a setter changes the stored values and Place derives the local
 * position, while a pose set from outside reaches OnPoseChanged, which derives anchoredPosition
 * instead. placing_ keeps the first way from triggering the second. A size that changed is passed
 * down to the child rectangles, then to the listeners on the object. Setters call Adopt before
 * touching a field, because the first adoption computes anchoredPosition from the old anchors and
 * pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/CachedCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PoseIfChanged.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    Adopt();
    anchorMin_ = value;
    Place();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Adopt();
    anchorMax_ = value;
    Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

// The rectangle moves around the position, so the children anchored in it move too.
void RectTransform::SetPivot(Vector2 value) {
    Adopt();
    pivot_ = value;
    Place();
    // Place goes on to the children only when the size changed, and a pivot change leaves the size
    // alone.
    PlaceChildren();
}

void RectTransform::SetStatedPivot(Vector2 value) {
    Adopt();
    pivot_ = value;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Adopt();
    anchoredPosition_ = value;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Adopt();
    sizeDelta_ = value;
    Place();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Adopt();
    // The upper corner has to stay put: with size 100, pivot 0.5 and position 0, a new lower
    // offset of -30 gives offset 20, size 80 and position 10, so the upper offset is still 50.
    const Vector2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2::one - pivot_);
    Place();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Adopt();
    const Vector2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Place();
}

Rect RectTransform::GetRect() const {
    const Vector2 stretch = anchorMax_ - anchorMin_;
    // Anchors at one point take nothing of the parent's size, which is a walk up the tree.
    const bool fixed = stretch.x == 0.0F && stretch.y == 0.0F;
    // A parent 400 wide, anchors 0 to 1 and sizeDelta -20 give a width of 380.
    const Vector2 size = fixed ? sizeDelta_ : ParentSize() * stretch + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    std::array<Vector3, 4> corners;
    const auto flat = rect.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vector3(flat[i]);
    }
    return corners;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Adopt();
    const int i = static_cast<int>(axis);
    // Solves GetRect's size for sizeDelta: 300 wide in a parent of 400 with anchors 0 to 1 gives
    // -100.
    sizeDelta_[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    Place();
}

RectTransform* RectTransform::ParentRect() const {
    return CachedCast<RectTransform>(Parent());
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent == nullptr ? Vector2::zero : parent->GetRect().Size();
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return Vector2::zero;
    }
    const Rect area = parent->GetRect();
    const Vector2 low = area.Position() + area.Size() * anchorMin_;
    const Vector2 high = area.Position() + area.Size() * anchorMax_;
    return low + (high - low) * pivot_;
}

void RectTransform::Adopt() {
    if (adopted_) {
        return;
    }
    adopted_ = true;
    anchoredPosition_ = Vector2(localPosition_) - AnchorReference();
    lastParent_ = Parent();
    lastSize_ = GetRect().Size();
}

void RectTransform::Place() {
    Adopt();
    const Vector2 local = AnchorReference() + anchoredPosition_;
    placing_ = true;
    PlaceLocallyIfMoved(*this, {local.x, local.y, localPosition_.z});
    placing_ = false;
    NotifySizeChanged();
}

void RectTransform::PlaceChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = CachedCast<RectTransform>(GetChild(i))) {
            child->Place();
        }
    }
}

void RectTransform::NotifySizeChanged() {
    const Vector2 size = GetRect().Size();
    if (size == lastSize_) {
        return;
    }
    // Stored before anyone is told, so a listener that leads back here with the same size ends at
    // the check above.
    lastSize_ = size;
    PlaceChildren();
    for (auto* listener : gameObject()->GetComponents<IRectDimensionsListener>()) {
        listener->OnRectTransformDimensionsChange();
    }
}

void RectTransform::OnPoseChanged() {
    if (placing_) {
        return;
    }
    if (!adopted_) {
        Adopt();
        return;
    }
    anchoredPosition_ = Vector2(localPosition_) - AnchorReference();
    Transform* parent = Parent();
    // After a move to another parent both layouts are out of date: the old one lost a child, the
    // new one gained it.
    if (parent != lastParent_.Get()) {
        MarkParentLayout(lastParent_.Get());
        MarkParentLayout(parent);
        lastParent_ = parent;
    }
    NotifySizeChanged();
}

void RectTransform::OnEnable() {
    Adopt();
    MarkParentLayout(Parent());
}

void RectTransform::OnDisable() {
    MarkParentLayout(Parent());
}

void RectTransform::MarkParentLayout(Transform* parent) const {
    if (auto* rect = CachedCast<RectTransform>(parent)) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace engine

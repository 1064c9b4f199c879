/*
 * Moves, measures and compares UI rectangles and rebuilds their layout. The position and offset
 * setters read a whole vector, replace one coordinate and write it back, so the other coordinate
 * survives. Overlap tests on transforms first reduce both to world rectangles and then compare
 * plain numbers. Layout rebuilds are put off through Async::SkipFrame and hold a weak handle,
 * because the rectangle may be destroyed in the meantime.
 */
#include "foundation/utils/RectExtensions.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/Async.h"

namespace game::Extensions {
namespace {

// Axis 0 is x and 1 is y. With x at 10 and value 5, adding writes 15 and replacing writes 5; the
// vector written is also returned.
engine::Vector2 AnchoredAxis(engine::RectTransform& rect, int axis, float value, bool add) {
    engine::Vector2 position = rect.AnchoredPosition();
    position[axis] = add ? position[axis] + value : value;
    rect.SetAnchoredPosition(position);
    return position;
}

// Rebuilds the rectangle from its edges instead of its size, relying on XMin and YMin to give the
// lower edge even when the size is negative.
engine::Rect Normalised(engine::Rect rect) {
    return engine::Rect::MinMaxRect(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax());
}

// x..x+width and y..y+height as given, so a negative size counts as it stands.
bool RawOverlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: with a from 0 to
    // 10 and b starting at 10, 10 < 10 fails.
    return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y &&
           b.y < a.y + a.height;
}

}  // namespace

engine::RectTransform* RectTransform(engine::Transform& transform) {
    return dynamic_cast<engine::RectTransform*>(&transform);
}

engine::Vector2 AddX(engine::RectTransform& rectTransform, float value) {
    return AnchoredAxis(rectTransform, 0, value, true);
}
engine::Vector2 AddY(engine::RectTransform& rectTransform, float value) {
    return AnchoredAxis(rectTransform, 1, value, true);
}
void SetX(engine::RectTransform& rectTransform, float value) {
    AnchoredAxis(rectTransform, 0, value, false);
}
void SetY(engine::RectTransform& rectTransform, float value) {
    AnchoredAxis(rectTransform, 1, value, false);
}

void SetLeft(engine::RectTransform& rectTransform, float left) {
    rectTransform.SetOffsetMin({left, rectTransform.OffsetMin().y});
}
// The upper offset is stored with the opposite sign to the inset: a right distance of 20 is
// written as -20. SetTop does the same for y.
void SetRight(engine::RectTransform& rectTransform, float right) {
    rectTransform.SetOffsetMax({-right, rectTransform.OffsetMax().y});
}
void SetTop(engine::RectTransform& rectTransform, float top) {
    rectTransform.SetOffsetMax({rectTransform.OffsetMax().x, -top});
}
void SetBottom(engine::RectTransform& rectTransform, float bottom) {
    rectTransform.SetOffsetMin({rectTransform.OffsetMin().x, bottom});
}

// Rotation is not read. A negative scale gives a negative size: 100 wide at scale -1 around 0
// becomes x 50 with width -100, the case allowInverse exists for.
engine::Rect WorldRect(const engine::RectTransform& rectTransform) {
    const engine::Vector2 size = rectTransform.SizeDelta();
    const engine::Vector3 scale = rectTransform.LossyScale();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    const engine::Vector3 centre = rectTransform.Position();
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

bool IsOverlap(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse) {
    return IsOverlap(WorldRect(a), WorldRect(b), allowInverse);
}

bool IsOverlap(engine::Rect a, engine::Rect b, bool allowInverse) {
    // Take a at x 10 with width -4 and b from 7 to 9. As they stand, 9 > 10 fails and there is no
    // overlap; turned around, a runs from 6 to 10 and contains b horizontally.
    if (allowInverse) {
        a = Normalised(a);
        b = Normalised(b);
    }
    return RawOverlap(a, b);
}

void RebuildLayout(engine::RectTransform& rect) {
    Async::SkipFrame([target = engine::Ref<engine::RectTransform>(&rect)] {
        if (engine::RectTransform* live = target.Get()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*live);
        }
    });
}

void ForceRebuildLayout(engine::RectTransform& rect) {
    Async::SkipFrame([target = engine::Ref<engine::RectTransform>(&rect)] {
        engine::RectTransform* live = target.Get();
        if (live == nullptr) {
            return;
        }
        // ChildCount is read again on each pass, so the loop follows a rebuild that changes the
        // number of children. Children that are not UI rectangles are skipped.
        for (int i = 0; i < live->ChildCount(); ++i) {
            if (auto* child = dynamic_cast<engine::RectTransform*>(live->GetChild(i))) {
                engine::LayoutRebuilder::MarkLayoutForRebuild(*child);
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*child);
            }
        }
    });
}

// The type is checked before anything is deferred, so the exception reaches the caller and not the
// delayed callback.
void ForceRebuildLayout(engine::Transform& transform) {
    engine::RectTransform* rect = RectTransform(transform);
    if (rect == nullptr) {
        throw std::invalid_argument("Given transform is not a rect transform");
    }
    ForceRebuildLayout(*rect);
}

engine::Vector2 WorldToCanvas(engine::Canvas& canvas, const engine::Vector3& worldPosition,
                              const engine::Camera* camera) {
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    const auto* rect = dynamic_cast<const engine::RectTransform*>(canvas.transform());
    // Zero is also the canvas centre, so a caller cannot tell a missing camera or rectangle from a
    // point in the middle.
    if (camera == nullptr || rect == nullptr) {
        return engine::Vector2::zero;
    }
    return detail::ViewportToCanvas(camera->WorldToViewportPoint(worldPosition), rect->SizeDelta());
}

namespace detail {
// Viewport 0.5 maps to 0. On an 800 x 600 canvas, (0.75, 0.5) gives 600 - 400 = 200 and 300 - 300
// = 0. The viewport's z is dropped.
engine::Vector2 ViewportToCanvas(engine::Vector3 viewport, engine::Vector2 canvasSize) {
    return {viewport.x * canvasSize.x - canvasSize.x * 0.5f,
            viewport.y * canvasSize.y - canvasSize.y * 0.5f};
}
}  // namespace detail

}  // namespace game::Extensions

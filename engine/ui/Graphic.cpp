/*
 * Gives a graphic its canvas, rectangle, effective alpha and hit test, mostly by asking the
 * canvas, canvas group and layout helpers.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Graphic::VisibleAlpha() const {
    return color_.a * CanvasGroup::CombinedAlpha(*gameObject());
}

// Null when the object's transform is not a RectTransform; Raycast then reports a miss and
// SetLayoutDirty does nothing.
RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::NearestCanvas(*this);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    // The null test has to come first, since the next operand dereferences rect.
    return rect != nullptr &&
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera) &&
           CanvasGroup::AllowsRaycasts(*gameObject());
}

void Graphic::SetLayoutDirty() const {
    if (RectTransform* rect = GetRectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour and whether pointer hit tests see it. Its object
// needs a RectTransform; the hit area is that rectangle.
class Graphic : public Component {
public:
    bool raycastTarget = true;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The colour's alpha times the alpha of the canvas groups above.
    float VisibleAlpha() const;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    // Whether the screen point, seen through the camera (none: screen-space overlay), lies
    // inside the rectangle and no canvas group above stops raycasts.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    // Asks the parent's layout to place its children again (sizes this graphic offers changed).
    void SetLayoutDirty() const;

private:
    Color color_ = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace engine

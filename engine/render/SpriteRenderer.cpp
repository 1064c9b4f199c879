/*
 * Derives flat local bounds from a sprite's pixel size.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0.0f) {
        return {};
    }
    // 200 by 50 pixels at 100 per unit give 2 by 0.5.
    const Vector2 size = sprite_->size / sprite_->pixelsPerUnit;
    return Bounds(Vector3::zero, Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine

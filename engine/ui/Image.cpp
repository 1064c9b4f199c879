/*
 * Asks for a new layout when the sprite or the multiplier changes, as both enter the preferred
 * size; the fill amount does not.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The floor keeps the divisor in the preferred sizes above zero.
    pixelsPerUnitMultiplier_ = Mathf::Max(0.01f, multiplier);
    SetLayoutDirty();
}

float Image::PreferredWidth() const {
    return sprite_ ? sprite_->size.x / pixelsPerUnitMultiplier_ : 0.0f;
}

float Image::PreferredHeight() const {
    return sprite_ ? sprite_->size.y / pixelsPerUnitMultiplier_ : 0.0f;
}

}  // namespace engine

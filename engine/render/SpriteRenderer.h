#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite tinted by a colour, centred on the object.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

protected:
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white;
};

}  // namespace engine

#pragma once

#include <memory>

#include "config/records/SpriteAddress.h"
#include "engine/render/Sprite.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace game {

// The sprite of an address; none for an empty one.
std::shared_ptr<const engine::Sprite> SpriteOf(const SpriteAddress& address);
void SetSprite(engine::Image* image, const SpriteAddress& address);
// Shows or hides the object of a part the layout may leave unset.
void SetShown(engine::Component* part, bool shown);

}  // namespace game

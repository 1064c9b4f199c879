/*
 * Null-tolerant helpers for filling widget parts: a part that is null is skipped, while an empty
 * address gives a null sprite that SetSprite still passes on to the image instead of leaving out
 * the call.
 */
#include "items/enhancer/EnhancerViews.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

std::shared_ptr<const engine::Sprite> SpriteOf(const SpriteAddress& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0f});
}

void SetSprite(engine::Image* image, const SpriteAddress& address) {
    if (image != nullptr) {
        image->SetSprite(SpriteOf(address));
    }
}

void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

}  // namespace game

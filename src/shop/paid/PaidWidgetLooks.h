#pragma once

#include <memory>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game::paid_looks {

// The resource's sprite on the image; none for a resource without one.
inline void ShowIcon(const engine::Ref<engine::Image>& icon, const ResourceBaseConfig* resource) {
    engine::Image* image = icon.Get();
    if (image == nullptr || resource == nullptr) {
        return;
    }
    image->SetSprite(resource->sprite.empty() ? nullptr
                                              : std::make_shared<const engine::Sprite>(
                                                    engine::Sprite{resource->sprite, {}, 100.0f}));
}

// The grey tint over a button that cannot be used.
inline void ShowTint(const std::vector<engine::Ref<engine::GameObject>>& tints, bool shown) {
    for (const engine::Ref<engine::GameObject>& tint : tints) {
        if (engine::GameObject* object = tint.Get()) {
            object->SetActive(shown);
        }
    }
}

}  // namespace game::paid_looks

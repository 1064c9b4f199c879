#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

// A hub NPC that stays in place.
class StaticNpc : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> npcMapIcon;  // shown on the hub map; template
};

}  // namespace game

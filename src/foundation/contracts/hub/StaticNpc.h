#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class MapChunk;

// A hub NPC that stays in place.
class StaticNpc : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> npcMapIcon;  // shown on the hub map; template

    // Called once by the chunk that owns it.
    virtual void Init(MapChunk& chunk) { (void)chunk; }
};

}  // namespace game

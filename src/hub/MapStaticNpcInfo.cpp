#include "hub/MapStaticNpcInfo.h"

#include "engine/ui/Image.h"

namespace game {

void MapStaticNpcInfo::Setup(StaticNpc& npc) {
    staticNpc_ = &npc;
    if (engine::Image* image = npcImage.Get()) {
        image->SetSprite(npc.npcMapIcon);
    }
}

}  // namespace game

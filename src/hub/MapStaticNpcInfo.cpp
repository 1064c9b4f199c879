#include "hub/MapStaticNpcInfo.h"

#include "engine/ui/Image.h"

namespace game {

void MapStaticNpcInfo::Describe(engine::Schema<MapStaticNpcInfo>& s) {
    s.Base<MapMarker>();
    s.Field("npcImage", &MapStaticNpcInfo::npcImage);
}

void MapStaticNpcInfo::Setup(StaticNpc& npc) {
    staticNpc_ = &npc;
    if (engine::Image* image = npcImage.Get()) {
        image->SetSprite(npc.npcMapIcon);
    }
}

}  // namespace game

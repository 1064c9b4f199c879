#pragma once

#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "hub/MapMarkers.h"

namespace engine {
class Image;
}

namespace game {

// The hub-map marker of a static NPC.
class MapStaticNpcInfo : public MapMarker {
public:
    engine::Ref<engine::Image> npcImage;  // template

    static void Describe(engine::Schema<MapStaticNpcInfo>& s);

    // Remembers the NPC and shows its map icon.
    virtual void Setup(StaticNpc& npc);
    StaticNpc* Npc() const { return staticNpc_.Get(); }

private:
    engine::Ref<StaticNpc> staticNpc_;
};

}  // namespace game

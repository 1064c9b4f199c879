#pragma once

#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "hub/MapMarkers.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The hub-map marker of a static NPC, seen only while the NPC is unlocked (its chunk open and
// its building, if any, assembled); checked every frame.
class MapStaticNpcInfo : public MapMarker {
public:
    engine::Ref<engine::Image> npcImage;  // template
    engine::Ref<engine::Image> npcBackground;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<MapStaticNpcInfo>& s);

    // Remembers the NPC and shows its map icon.
    virtual void Setup(StaticNpc& npc);
    StaticNpc* Npc() const { return staticNpc_.Get(); }
    void Show();
    void Hide();

protected:
    void Update() override;

private:
    engine::Ref<StaticNpc> staticNpc_;
};

}  // namespace game

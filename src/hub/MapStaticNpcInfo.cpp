/*
 * Binds a map marker to one NPC and matches its visibility to the NPC's unlocked state. Setup
 * stores the NPC and sets the icon; Update then picks Show or Hide, and with no NPC it hides.
 */
#include "hub/MapStaticNpcInfo.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void MapStaticNpcInfo::Describe(engine::Schema<MapStaticNpcInfo>& s) {
    s.Base<MapMarker>();
    s.Field("npcImage", &MapStaticNpcInfo::npcImage);
    s.Field("npcBackground", &MapStaticNpcInfo::npcBackground);
    s.Field("canvasGroup", &MapStaticNpcInfo::canvasGroup);
}

void MapStaticNpcInfo::Setup(StaticNpc& npc) {
    staticNpc_ = &npc;
    if (engine::Image* image = npcImage.Get()) {
        image->SetSprite(npc.npcMapIcon);
    }
}

void MapStaticNpcInfo::Update() {
    const StaticNpc* npc = staticNpc_.Get();
    if (npc != nullptr && npc->IsUnlocked()) {
        Show();
    } else {
        Hide();
    }
}

void MapStaticNpcInfo::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
}

// Only the group's alpha changes; the object is not deactivated here.
void MapStaticNpcInfo::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

}  // namespace game

#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class NpcHubAnimations;

// A walking hub NPC as the buildings see it: its figure's animations, when they are a hub
// NPC's. The rest of the NPC comes with the hub's NPCs.
class Npc : public engine::Component {
public:
    static void Describe(engine::Schema<Npc>&) {}

    NpcHubAnimations* HubAnimations() const;
};

}  // namespace game

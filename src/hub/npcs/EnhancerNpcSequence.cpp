/*
 * Sets up the script's elements, then initialises the scene-placed NPC with its configuration. The
 * NPC is reached by reference, and a missing NPC or configuration is logged and skips only the
 * second step.
 */
#include "hub/npcs/EnhancerNpcSequence.h"

#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "hub/npcs/Npc.h"

namespace game {

void EnhancerNpcSequence::Describe(engine::Schema<EnhancerNpcSequence>& s) {
    s.Base<NpcSequence>();
    s.Field("npcConfig", &EnhancerNpcSequence::npcConfig);
    s.Field("npc", &EnhancerNpcSequence::npc);
}

void EnhancerNpcSequence::Init() {
    // Comes before the check, so the elements do not depend on the configuration being present.
    SetupSequenceElements();
    Npc* walker = npc.Get();
    const NpcConfig* config = npcConfig.Get();
    if (walker == nullptr || config == nullptr) {
        engine::log::Error("EnhancerNpcSequence " + gameObject()->Name() +
                           " lacks its NPC or configuration");
        return;
    }
    walker->Init(*config);
}

}  // namespace game

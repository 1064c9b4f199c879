/*
 * Switches the NPC's own rotation off before the shared standing idle turns it.
 */
#include "hub/npcs/NpcSequenceElementKinds.h"

#include "hub/npcs/Npc.h"

namespace game {

void NpcHermitSequenceElement::SetIdleState() {
    if (Npc* npc = GetNpc()) {
        npc->enableRotation = false;
    }
    SetStandingIdleState(true);
}

}  // namespace game

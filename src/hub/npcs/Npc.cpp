#include "hub/npcs/Npc.h"

#include "engine/scene/GameObject.h"
#include "hub/npcs/NpcHubAnimations.h"

namespace game {

NpcHubAnimations* Npc::HubAnimations() const {
    return gameObject()->GetComponentInChildren<NpcHubAnimations>(true);
}

}  // namespace game

#pragma once

#include <string>

namespace game {

class IUIManager;
class IZonesFacade;

// Opens the expedition map at the level where the NPC waits; the map alone when no level
// holds that NPC.
void OpenLevelWithNpc(IUIManager& ui, IZonesFacade& zones, const std::string& npcId,
                      bool forcedSmoothScroll);

}  // namespace game

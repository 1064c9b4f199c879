#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class IZonesFacade;
class UIManagerProvider;

// A tap on an objective that leads to an expedition: the map opens on the zone, scrolled to
// it while it is not reached yet, else with the level's list shown.
void ShowExpeditionLevel(UIManagerProvider* uiManagerProvider, IZonesFacade& zonesFacade,
                         ExpeditionZoneName zone, int levelIndex);

// A tap on an objective of the current zone (the zone of the last unlocked level): the map
// opens with the zone's levels shown from its first open one; a zone without an open level
// opens the map only.
void ShowCurrentZoneOpenLevel(UIManagerProvider* uiManagerProvider, IZonesFacade& zonesFacade);

}  // namespace game

#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class IZonesFacade;
class UIManagerProvider;

// A tap on an objective that leads to an expedition: the map opens on the zone, scrolled to
// it while it is not reached yet, else with the level's list shown.
void ShowExpeditionLevel(UIManagerProvider* uiManagerProvider, IZonesFacade& zonesFacade,
                         ExpeditionZoneName zone, int levelIndex);

}  // namespace game

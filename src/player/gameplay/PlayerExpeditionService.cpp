/*
 * Keeps a flag for being inside the main combat area, refreshed on the spawner's event and
 * reported only while the map type is Expedition.
 */
#include "player/gameplay/PlayerExpeditionService.h"

#include "foundation/contracts/expeditions/ICurrentZone.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "player/gameplay/CombatAreaZones.h"

namespace game {

PlayerExpeditionService::PlayerExpeditionService(MapTypeProvider& mapTypeProvider,
                                                 IPlayerSpawnerService& spawner,
                                                 ICurrentZone& currentZone)
    : mapTypeProvider_(mapTypeProvider),
      currentZone_(currentZone),
      playerSpawned_(spawner.OnPlayerSpawned(), [this] { Refresh(); }) {}

bool PlayerExpeditionService::InExpedition() const {
    return mapTypeProvider_.MapType() == MapType::Expedition;
}

bool PlayerExpeditionService::IsInsideMainCombatArea() {
    return InExpedition() && insideCombatArea_;
}

void PlayerExpeditionService::EnterMainCombatArea() {
    if (InExpedition()) {
        insideCombatArea_ = true;
    }
}

// The zone is tested first, so ShoppingMall and Museum clear the flag on any map type. With
// another zone on a map that is no expedition the flag keeps its old value, which
// IsInsideMainCombatArea hides by answering false.
void PlayerExpeditionService::Refresh() {
    if (StartsOutsideCombatArea(currentZone_.CurrentZoneName())) {
        insideCombatArea_ = false;
    } else if (InExpedition()) {
        insideCombatArea_ = true;
    }
}

}  // namespace game

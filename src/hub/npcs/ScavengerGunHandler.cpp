/*
 * Shows or hides the gun model once, at injection, by whether the player's current location is the
 * expedition; a later change of location is not followed here.
 */
#include "hub/npcs/ScavengerGunHandler.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/world/IMap.h"

namespace game {

void ScavengerGunHandler::Describe(engine::Schema<ScavengerGunHandler>& s) {
    s.Field("gunModel", &ScavengerGunHandler::gunModel);
}

void ScavengerGunHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengerGunHandler::Construct);
}

void ScavengerGunHandler::Construct(IMap& map) {
    if (gunModel) {
        gunModel->SetActive(map.CurrentPlayerLocation() == MapLocation::Expedition);
    }
}

}  // namespace game

/*
 * Passes the path-finding system set in the scene to the navigation service during injection, and
 * keeps no pointer to that service itself.
 */
#include "world/map/HarvestSceneDataProvider.h"

#include "engine/di/Instantiator.h"
#include "world/INavigationService.h"

namespace game {

void HarvestSceneDataProvider::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &HarvestSceneDataProvider::Construct);
}

void HarvestSceneDataProvider::Construct(INavigationService& navigationService) {
    navigationService.SetAstarPath(astarPath.Get());
}

}  // namespace game

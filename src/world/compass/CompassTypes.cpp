/*
 * Registers the compass's scene components under their names, together with PathSeeker, the
 * component CompassModel looks for on the player.
 */
#include "engine/schema/TypeRegistry.h"
#include "world/WorldTypeGroups.h"
#include "world/compass/CompassArrow.h"
#include "world/compass/CompassTracker.h"
#include "world/navigation/PathSeeker.h"

namespace game {

void RegisterCompassTypes(engine::TypeRegistry& types) {
    types.Register<CompassTracker>("CompassTracker");
    types.Register<CompassArrow>("CompassArrow");
    types.Register<PathSeeker>("PathSeeker");
}

}  // namespace game

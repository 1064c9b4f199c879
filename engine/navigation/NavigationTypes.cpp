/*
 * Registers the navigation system and the path follower, each under its own class name.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PathFollower.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Register<NavigationSystem>("NavigationSystem");
    types.Register<PathFollower>("PathFollower");
}

}  // namespace engine

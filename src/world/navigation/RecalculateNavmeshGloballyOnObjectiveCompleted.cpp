/*
 * Supplies ObjectiveRescan with a whole-grid rescan as its delayed step, started without waiting
 * for it to finish.
 */
#include "world/navigation/RecalculateNavmeshGloballyOnObjectiveCompleted.h"

#include "world/INavigationService.h"

namespace game {

std::function<void(INavigationService&)> RecalculateNavmeshGloballyOnObjectiveCompleted::Rescan() {
    return [](INavigationService& navigation) { navigation.GlobalRescan().Forget(); };
}

}  // namespace game

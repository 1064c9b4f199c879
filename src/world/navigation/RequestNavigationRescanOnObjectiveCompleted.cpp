/*
 * Asks ObjectiveRescan for a delayed check on each enable and supplies a local rescan around this
 * component as the step to run.
 */
#include "world/navigation/RequestNavigationRescanOnObjectiveCompleted.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/INavigationService.h"

namespace game {

void RequestNavigationRescanOnObjectiveCompleted::OnEnable() {
    // Not injected (yet): there is nothing to ask.
    if (Injected()) {
        RescanIfCompleted(kSceneStartDelay);
    }
}

std::function<void(INavigationService&)> RequestNavigationRescanOnObjectiveCompleted::Rescan() {
    return [self = engine::Ref<RequestNavigationRescanOnObjectiveCompleted>(this)](
               INavigationService& navigation) {
        // The delayed call can outlive the component, so the reference is tested when it runs, and
        // the position is read only then.
        if (self) {
            navigation.RequestLocalRescan(self->transform()->Position(), kRescanSize);
        }
    };
}

}  // namespace game

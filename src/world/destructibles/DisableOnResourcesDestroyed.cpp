/*
 * Waits until all watched resources are destroyed, then deactivates a list of objects. Construct
 * ties the map's initialisation and the resources' deaths to one test, which reads the whole list
 * anew each time instead of counting deaths. When it passes, a routine does the switching later;
 * OnDestroy ends both the subscriptions and that routine.
 */
#include "world/destructibles/DisableOnResourcesDestroyed.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Async.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void DisableOnResourcesDestroyed::Describe(engine::Schema<DisableOnResourcesDestroyed>& s) {
    s.Field("objectsToDisable", &DisableOnResourcesDestroyed::objectsToDisable);
    s.Field("resources", &DisableOnResourcesDestroyed::resources);
}

void DisableOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DisableOnResourcesDestroyed::Construct);
}

void DisableOnResourcesDestroyed::Construct(ISceneService& sceneService, IMap& map) {
    subscriptions_.Clear();
    subscriptions_.Add(map.OnMapInitialized(), [this] { DisableWhenAllDestroyed(); });
    // Once a scene change starts, further deaths no longer reach the test. A routine already
    // started is not stopped here, only in OnDestroy or by a newer one.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    SubscribeToDeaths(subscriptions_, resources, ResourceDeathEvent::Die,
                      "DisableOnResourcesDestroyed", *gameObject(),
                      [this] { DisableWhenAllDestroyed(); });
}

void DisableOnResourcesDestroyed::OnDestroy() {
    subscriptions_.Clear();
    Async::Stop(disabling_);
}

void DisableOnResourcesDestroyed::DisableWhenAllDestroyed() {
    if (!AllResourcesDestroyed(resources)) {
        return;
    }
    // The test can pass again while a routine is still waiting; stopping the old one keeps a
    // single switch pending, whose wait starts afresh.
    Async::Stop(disabling_);
    disabling_ = Async::Start(DisableAfterAFrame(engine::Ref<DisableOnResourcesDestroyed>(this)));
}

engine::Routine DisableOnResourcesDestroyed::DisableAfterAFrame(
    engine::Ref<DisableOnResourcesDestroyed> self) {
    co_yield engine::NextFrame();
    co_yield engine::WaitForEndOfFrame();
    // The component may be destroyed during the waits, so it is looked up through the Ref only
    // now.
    if (DisableOnResourcesDestroyed* reaction = self.Get()) {
        for (const auto& object : reaction->objectsToDisable) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
}

}  // namespace game

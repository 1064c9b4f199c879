/*
 * Hides the truck's marker, either when the scene is ready and the unlock objective is complete,
 * or when the mechanic arrives. Construct supplies the objectives and must run before the ready
 * callback, which otherwise leaves the marker alone.
 */
#include "hub/garage/VehiclePositionHandler.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void VehiclePositionHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &VehiclePositionHandler::Construct);
}

void VehiclePositionHandler::Construct(ISceneService& scene, IObjectiveSystem& objectives) {
    objectives_ = &objectives;
    subscriptions_.Clear();
    // An arrival during a scene change no longer reaches the marker.
    subscriptions_.Add(scene.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void VehiclePositionHandler::Awake() {
    mechanic_ = gameObject()->GetWorld().FindObjectOfType<NpcMechanicAnimations>(true);
    Scene::Ready([self = engine::Ref<VehiclePositionHandler>(this)] {
        if (!self || self->objectives_ == nullptr) {
            return;
        }
        if (self->objectives_->IsObjectiveCompleted(
                std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID))) {
            self->gameObject()->SetActive(false);
            return;
        }
        // Without a mechanic in the world nothing is subscribed and the marker stays visible.
        if (self->mechanic_) {
            // The raw pointer is sound because OnDestroy clears the subscription.
            self->subscriptions_.Add(self->mechanic_->OnNpcReachedDestination(),
                                     [raw = self.Get()] { raw->gameObject()->SetActive(false); });
        }
    });
}

}  // namespace game

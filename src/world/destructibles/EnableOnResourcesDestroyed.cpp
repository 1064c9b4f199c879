#include "world/destructibles/EnableOnResourcesDestroyed.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

void EnableOnResourcesDestroyed::Describe(engine::Schema<EnableOnResourcesDestroyed>& s) {
    s.Field("objectsToEnable", &EnableOnResourcesDestroyed::objectsToEnable);
    s.Field("objectsToDisable", &EnableOnResourcesDestroyed::objectsToDisable);
    s.Field("resources", &EnableOnResourcesDestroyed::resources);
}

void EnableOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnableOnResourcesDestroyed::Construct);
}

void EnableOnResourcesDestroyed::Construct() {
    subscriptions_.Clear();
    SubscribeToDeaths(subscriptions_, resources, ResourceDeathEvent::Death,
                      "EnableOnResourcesDestroyed", *gameObject(), [this] { ShowState(); });
}

void EnableOnResourcesDestroyed::ShowState() {
    const bool allDestroyed = AllResourcesDestroyed(resources);
    SetAllActive(objectsToEnable, allDestroyed);
    SetAllActive(objectsToDisable, !allDestroyed);
}

}  // namespace game

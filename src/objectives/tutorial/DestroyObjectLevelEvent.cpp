/*
 * Completes a level event as soon as one of several resources is destroyed. Awake listens for
 * coming deaths and, once the scene is ready, looks for resources that are already dead; both
 * routes end in CompleteObjective.
 */
#include "objectives/tutorial/DestroyObjectLevelEvent.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/scenes/Scene.h"
#include "objectives/Objective.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void DestroyObjectLevelEvent::Describe(engine::Schema<DestroyObjectLevelEvent>& s) {
    s.Base<LevelEventBehaviour>();
    s.Field("resources", &DestroyObjectLevelEvent::resources);
}

void DestroyObjectLevelEvent::Init(Objective& parentObjective) {
    parentObjective_ = &parentObjective;
}

void DestroyObjectLevelEvent::Awake() {
    LevelEventBehaviour::Awake();
    deaths_.Clear();
    for (std::size_t i = 0; i < resources.size(); ++i) {
        ResourceBehaviour* resource = resources[i].Get();
        // One missing entry does not disable the event: the remaining resources can still complete
        // it.
        if (resource == nullptr) {
            engine::log::Error("DestroyObjectLevelEvent on " + gameObject()->Name() +
                               ": resource " + std::to_string(i) + " is missing; skipped");
            continue;
        }
        deaths_.Add(resource->OnDie(), [this] { CompleteObjective(); });
    }
    // A resource the save restores destroyed never dies again: its earlier death counts once
    // the scene's resources are set up.
    Scene::Ready([self = engine::Ref<DestroyObjectLevelEvent>(this)] {
        // The callback may come after this component is gone, hence the Ref. IsSent keeps a death
        // already reported through OnDie from completing the event a second time.
        DestroyObjectLevelEvent* event = self.Get();
        if (event != nullptr && event->AnyResourceDestroyed() && !event->IsSent()) {
            event->CompleteObjective();
        }
    });
}

bool DestroyObjectLevelEvent::AnyResourceDestroyed() const {
    return std::any_of(resources.begin(), resources.end(), [](const auto& entry) {
        const ResourceBehaviour* resource = entry.Get();
        // Alive is trusted only after initialization, so a resource that is not set up yet is not
        // taken for a destroyed one.
        return resource != nullptr && resource->Initialized() && !resource->Alive();
    });
}

}  // namespace game

#include "objectives/tutorial/DestroyObjectLevelEvent.h"

#include <string>

#include "engine/core/Log.h"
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
        if (resource == nullptr) {
            engine::log::Error("DestroyObjectLevelEvent on " + gameObject()->Name() +
                               ": resource " + std::to_string(i) + " is missing; skipped");
            continue;
        }
        deaths_.Add(resource->OnDie(), [this] { CompleteObjective(); });
    }
}

}  // namespace game

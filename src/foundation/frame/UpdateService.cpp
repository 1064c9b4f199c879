/*
 * Keeps an ordered list of updatables and ticks it in one pass per call, while the entries
 * themselves may add to the list. A component is paired with a lifetime watch, so a destroyed one
 * is recognised without touching its pointer.
 */
#include "foundation/frame/UpdateService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Object.h"

namespace game {

UpdateService::UpdateService(const std::vector<IUpdatable*>& updatables) {
    for (IUpdatable* updatable : updatables) {
        Add(updatable);
    }
}

void UpdateService::Add(IUpdatable* updatable) {
    // The cast reads the object, so it must still be alive here. Null casts to null and is stored
    // with an unbound watch until a pass drops it.
    const auto* object = dynamic_cast<const engine::Object*>(updatable);
    updatables_.push_back(
        {updatable, object != nullptr ? object->Watch() : engine::LifetimeWatch{}});
}

void UpdateService::Remove(IUpdatable* updatable) {
    for (auto it = updatables_.begin(); it != updatables_.end(); ++it) {
        if (it->updatable == updatable) {
            updatables_.erase(it);
            return;
        }
    }
}

void UpdateService::Tick() {
    if (!isActive_ || updatables_.empty()) {
        return;
    }
    // Fixed before the loop: if the first of 3 entries adds a fourth, indices 0 to 2 run and index
    // 3 waits.
    int passLength = static_cast<int>(updatables_.size());
    for (int index = 0; index < passLength; ++index) {
        if (index >= static_cast<int>(updatables_.size())) {
            return;  // entries were removed during the pass
        }
        if (IsNull(updatables_[index])) {
            updatables_.erase(updatables_.begin() + index);
            // The erase moved the next entry into this slot. With a null at index 1 of 3, the pass
            // goes on at index 1 with length 2.
            --index;
            --passLength;
            continue;
        }
        try {
            updatables_[index].updatable->Tick();
        } catch (const std::exception& error) {
            engine::log::Error("UpdateService: index " + std::to_string(index) +
                               ", updatable count " + std::to_string(updatables_.size()) + ", " +
                               error.what());
            engine::log::Error(engine::QualifiedName(typeid(error)) + ": " + error.what());
            return;
        }
    }
}

}  // namespace game

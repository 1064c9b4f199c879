#pragma once

#include "engine/scene/Ref.h"

namespace game {

// The one registered instance of a scene-wide role (the game camera, the player's combat
// state), kept as a weak handle so a destroyed holder reads as absent and the next scene's
// holder can claim the role. A tag tells apart two roles held through the same interface.
template <typename T, typename Tag = T>
class SceneInstance {
public:
    static T* Get() { return Slot().Get(); }
    static void Set(T* instance) { Slot() = instance; }
    // Empties the role only while `instance` still holds it.
    static void Clear(const T* instance) {
        if (Slot().Get() == instance) {
            Slot().Reset();
        }
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
};

}  // namespace game

/*
 * Copies the followed target's pose in the late update; with no target the listener's own pose is
 * left alone.
 */
#include "engine/audio/AudioListener.h"

namespace engine {

void AudioListener::LateUpdate() {
    if (const Transform* target = follow_.Get()) {
        transform()->SetPositionAndRotation(target->Position(), target->Rotation());
    }
}

}  // namespace engine

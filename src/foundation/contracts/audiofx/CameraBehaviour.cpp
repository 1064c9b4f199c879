/*
 * Keeps one process-wide reference to the camera component that woke last, which Instance hands
 * out.
 */
#include "foundation/contracts/audiofx/CameraBehaviour.h"

namespace game {
namespace {

engine::Ref<CameraBehaviour>& Current() {
    static engine::Ref<CameraBehaviour> current;
    return current;
}

}  // namespace

CameraBehaviour* CameraBehaviour::Instance() {
    return Current().Get();
}

void CameraBehaviour::Awake() {
    Current() = this;
}

void CameraBehaviour::OnDestroy() {
    // If a newer instance has already taken the slot in Awake, destroying the older one must leave
    // it registered.
    if (Current().Get() == this) {
        Current().Reset();
    }
}

}  // namespace game
